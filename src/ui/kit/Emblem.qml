import QtQuick
import Vuskhold.Ui

// A large glyph on a lit medallion, to head a page or a dialog.
Item {
    id: root

    property string iconName
    property color tone: Theme.purple
    property real size: 200
    property bool glowing: true

    implicitWidth: size
    implicitHeight: size

    Glow {
        anchors.centerIn: parent
        visible: root.glowing
        width: root.size * 2.2
        height: width
        color: root.tone
        opacity: 0.8
    }

    RoundRect {
        anchors.fill: parent
        radius: width / 2
        border { width: Math.max(3, root.size * 0.018); color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(root.tone, 1.3) }
            GradientStop { position: 1; color: Qt.darker(root.tone, 4) }
        }

        RoundRect {
            anchors.fill: parent
            anchors.margins: root.size * 0.055
            radius: width / 2
            color: "transparent"
            border { width: 1.5; color: Theme.alpha(Theme.gold, 0.35) }
        }
    }

    Icon { anchors.centerIn: parent; name: root.iconName; size: root.size * 0.58 }
}
