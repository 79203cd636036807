import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The seconds that are left of the turn, inside a ring that runs down.
Pop {
    id: root

    required property HeadTimer model
    // A clock that beats keeps its colours.
    readonly property bool swells: model.pulsing && !model.beats
    property color tone: swells ? Theme.timeRunningOut : Theme.text

    objectName: "turnClock"
    shown: model.running
    duration: Theme.normal
    width: 140
    height: width

    Behavior on tone {
        id: toning

        ColorAnimation { duration: Theme.paced(Qt.colorEqual(toning.targetValue, Theme.timeRunningOut) ? 2000 : 1000) }
    }

    Item {
        id: face

        anchors.fill: parent

        // To 1.2 and back, half a second each way, for as long as it beats; then back to 1 in half a second.
        SequentialAnimation on scale {
            running: root.model.beats && root.model.pulsing
            loops: Animation.Infinite
            onStopped: settle.restart()

            NumberAnimation { to: 1.2; duration: Theme.paced(500); easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: Theme.paced(500); easing.type: Easing.InOutQuad }
        }

        NumberAnimation { id: settle; target: face; property: "scale"; to: 1; duration: Theme.paced(500) }

        RoundRect {
            anchors.fill: parent
            radius: width / 2
            color: Theme.night
            border { width: 3; color: Theme.gold }

            RoundRect {
                anchors { fill: parent; margins: 9 }
                radius: width / 2
                color: Theme.well
                border { width: 12; color: Theme.raised }
            }
        }

        Arc {
            anchors { fill: parent; margins: 9 }
            textureSize: Kit.Pixels(Qt.size(width, height), Kit.pixelRatio)
            color: root.swells ? Theme.timeRunningOut : Theme.amber
            lineWidth: 12
            startAngle: -90
            // In whole degrees: finer steps cannot be seen, and each one redraws the screen.
            sweepAngle: Math.round(360 * root.model.fill)
        }

        Label {
            id: seconds

            objectName: "turnClock.seconds"
            anchors { centerIn: parent; verticalCenterOffset: 5 }
            text: root.model.seconds
            size: root.model.seconds > 99 ? Theme.fontLarge : Theme.fontTitle + 6
            font.weight: Font.Black
            color: root.tone

            // One sine swell of 2.09 s between 1 and 1.2, from its middle and growing first; a reset puts it back at
            // once.
            SequentialAnimation on scale {
                running: root.swells
                loops: Animation.Infinite
                onStopped: seconds.scale = 1

                NumberAnimation { from: 1.1; to: 1.2; duration: Theme.paced(523); easing.type: Easing.OutSine }
                NumberAnimation { to: 1; duration: Theme.paced(1047); easing.type: Easing.InOutSine }
                NumberAnimation { to: 1.1; duration: Theme.paced(523); easing.type: Easing.InSine }
            }
        }
    }
}
