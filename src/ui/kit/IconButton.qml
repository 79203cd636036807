import QtQuick
import Vuskhold.Ui

// A round button with a glyph, a count badge, and `text` as a caption beneath it.
ButtonBase {
    id: root

    property string iconName
    property color tone: Theme.plum
    property color iconColor: Theme.textOn(tone) === Theme.ink ? Theme.ink : Theme.gold
    property real size: Theme.touch
    property int badge: 0
    property alias badgeText: counter.text

    implicitWidth: size
    implicitHeight: size + (text ? caption.height - 4 : 0)

    ButtonFace {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        radius: width / 2
        tone: root.usable ? root.tone : Theme.grey
        lit: root.hovered && root.usable || root.checked

        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            name: root.iconName
            size: root.size * 0.54
            color: root.usable ? root.iconColor : Theme.textMuted
        }

        Badge {
            id: counter

            anchors { top: parent.top; left: parent.left; margins: -6 }
            count: root.badge
        }
    }

    Label {
        id: caption

        anchors { top: face.bottom; horizontalCenter: parent.horizontalCenter }
        text: root.text
        size: Theme.fontSmall
        bold: true
    }
}
