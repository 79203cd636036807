pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// A number of seconds inside a ring that runs out with them.
Item {
    id: root

    property int seconds
    property real share: 1
    property color tone: Theme.amber
    readonly property int ticks: 40

    implicitWidth: 260
    implicitHeight: 260

    Glow { anchors.centerIn: parent; width: root.width * 2; height: width; color: root.tone; opacity: 0.4 }

    RoundRect {
        anchors.fill: parent
        radius: width / 2
        color: Theme.night
        border { width: 4; color: Theme.goldDeep }
    }

    Repeater {
        model: root.ticks

        RoundRect {
            id: tick

            required property int index

            x: (root.width - width) / 2
            y: 14
            width: 10
            height: 24
            radius: 5
            color: root.tone
            opacity: Math.max(0.12, Math.min(1, root.share * root.ticks - index))
            transform: Rotation {
                origin { x: tick.width / 2; y: root.height / 2 - tick.y }
                angle: 360 * tick.index / root.ticks
            }
        }
    }

    Title {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        text: root.seconds
        size: root.seconds > 999 ? Theme.fontTitle : Theme.fontHuge + 12
    }
}
