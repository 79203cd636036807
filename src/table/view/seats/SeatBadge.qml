pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// A round token with a glyph, for a state of a seat. A seat has a dozen and shows few, so its token is made only
// while it is shown.
Pop {
    id: root

    property string iconName
    property color tone
    property real size: 58

    width: size
    height: size

    Repeater {
        model: root.visible ? 1 : 0

        RoundRect {
            anchors.fill: parent

            radius: width / 2
            border { width: 2.5; color: Theme.text }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.tone, 1.2) }
                GradientStop { position: 1; color: Qt.darker(root.tone, 1.5) }
            }

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: root.size * 0.64
                color: Theme.textOn(root.tone)
            }
        }
    }
}
