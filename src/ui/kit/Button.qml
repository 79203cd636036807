import QtQuick
import Vuskhold.Ui

// A caption, an icon or both on a coloured key. Amber is for a screen's main action.
ButtonBase {
    id: root

    property color tone: Theme.amber
    property string iconName
    property int size: Theme.fontBody + 2
    property bool glowing: false
    readonly property color captionColor: usable ? Theme.textOn(tone) : Theme.textMuted

    implicitWidth: Math.max(240, row.implicitWidth + 72)

    background: ButtonFace {
        implicitHeight: Theme.touch
        tone: root.usable ? root.tone : Theme.grey
        lit: root.hovered && root.usable

        Halo {
            visible: root.glowing && root.usable
            color: root.tone
            spread: 40
            opacity: 0.55
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -3
        spacing: Theme.gapSmall
        scale: Math.min(1, (root.width - Theme.gap) / Math.max(1, implicitWidth))

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            name: root.iconName
            size: root.size * 1.25
            color: root.captionColor
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: root.text
            size: root.size
            bold: true
            color: root.captionColor
        }
    }
}
