pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// Two slowly breathing bars that remind staff that their mode is on.
Item {
    id: root

    objectName: "staffMode"
    anchors.fill: parent

    Repeater {
        model: 2

        Rectangle {
            required property int index

            y: index * (root.height - height)
            width: root.width
            height: 60
            rotation: index * 180
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.danger }
                GradientStop { position: 1; color: Theme.alpha(Theme.danger, 0) }
            }
        }
    }

    // From 0.8 down to 0.2 and back in eight seconds.
    opacity: 0.2 + 0.6 * Math.abs((Kit.ambience?.time ?? 0) / 4 % 2 - 1)
}
