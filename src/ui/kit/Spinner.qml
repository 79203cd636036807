pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// A revolver's cylinder, turning once a second.
Item {
    id: root

    property real size: 120

    implicitWidth: size
    implicitHeight: size

    RoundRect {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surface
        border { width: root.size * 0.035; color: Theme.goldDeep }

        Repeater {
            model: 6

            RoundRect {
                required property int index

                x: (root.size - width) / 2 + root.size * 0.28 * Math.cos(index * Math.PI / 3)
                y: (root.size - width) / 2 + root.size * 0.28 * Math.sin(index * Math.PI / 3)
                width: root.size * 0.23
                height: width
                radius: width / 2
                color: Theme.gold
                opacity: 0.1 + index * 0.18
            }
        }

        Stud { anchors.centerIn: parent; width: root.size * 0.09 }

        NumberAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
