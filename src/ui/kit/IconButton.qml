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
    // Keeps its face and glyph, greyed by a tint, with a lock in its corner; it still takes taps, to say why.
    property bool locked
    readonly property color lockTint: "#C8C8C8"

    // The picture, face and glyph alike, multiplied by the lock's tint.
    function tinted(color) {
        return Qt.rgba(color.r * lockTint.r, color.g * lockTint.g, color.b * lockTint.b, color.a);
    }

    implicitWidth: size
    implicitHeight: size + (text ? caption.height - 4 : 0)

    ButtonFace {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        radius: width / 2
        tone: !root.usable ? Theme.grey : root.locked ? root.tinted(root.tone) : root.tone
        lit: root.hovered && root.usable || root.checked

        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            name: root.iconName
            size: root.size * 0.54
            color: !root.usable ? Theme.textMuted : root.locked ? root.tinted(root.iconColor) : root.iconColor
        }

        Rectangle {
            objectName: root.objectName + ".lock"
            anchors { bottom: parent.bottom; right: parent.right; margins: -4 }
            visible: root.locked
            width: root.size * 0.4
            height: width
            radius: width / 2
            color: Theme.night
            border { width: 2; color: Theme.goldDeep }

            Icon {
                anchors.centerIn: parent
                name: "lock"
                size: parent.width * 0.62
                color: Theme.gold
            }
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
        color: root.locked ? root.lockTint : Theme.text
    }
}
