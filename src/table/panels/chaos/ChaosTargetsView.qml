pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// Who shakes hands with whom. It lies on the far side of the felt, between the faces and the picker's tray.
Item {
    id: root

    required property ChaosTargetsPanel model
    readonly property var targets: model.targets
    property bool completed: false

    component Line: Card {
        id: line

        required property int index
        required property int modelData
        readonly property int target: root.targets[index] ?? 0

        width: 410
        height: 172
        tone: Theme.felt
        onTargetChanged: {
            reveal.stop();
            if (target > 0) {
                reveal.start();
            } else {
                pick.shownSeat = 0;
                face.opacity = 1;
                deal.shown = false;
            }
        }
        // A board rebuilt on a pick already made shows it as it stands.
        Component.onCompleted: if (target > 0) {
            pick.shownSeat = target;
            deal.shown = true;
        }

        Pop {
            anchors { fill: parent; margins: 12 }
            shown: line.index < root.model.linesShown
            enabled: false

            SeatTile {
                anchors.left: parent.left
                width: 132
                height: parent.height
                seat: line.modelData
                player: root.model.PlayerAt(seat)
            }

            Icon {
                anchors { centerIn: parent; verticalCenterOffset: 46 }
                name: "forward"
                size: 56
                opacity: root.model.arrowsShown ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.slow } }
            }

            Pop {
                id: deal

                anchors { centerIn: parent; verticalCenterOffset: -22 }
                width: 96
                height: width

                Picture { anchors.fill: parent; address: "ReAction/Sitting Deal" }
            }

            // The question mark fades out, the picked seat fades in in its place, and then the hands meet.
            Card {
                id: pick

                property int shownSeat

                function takeTarget() {
                    shownSeat = line.target;
                }

                function shakeHands() {
                    deal.shown = true;
                }

                anchors.right: parent.right
                width: 132
                height: parent.height
                radius: Theme.radiusSmall + 4
                tone: Theme.velvet

                Title {
                    objectName: "chaosBoard.unknown"
                    anchors.centerIn: parent
                    visible: pick.shownSeat === 0
                    opacity: face.opacity
                    text: "؟"
                    size: Theme.fontHuge
                }

                Item {
                    id: face

                    anchors.fill: parent

                    SeatTile {
                        objectName: "chaosBoard.target"
                        anchors.fill: parent
                        visible: pick.shownSeat > 0
                        seat: pick.shownSeat
                        player: root.model.PlayerAt(seat)
                    }
                }

                SequentialAnimation {
                    id: reveal

                    NumberAnimation { target: face; property: "opacity"; to: 0; duration: Theme.paced(500) }
                    ScriptAction { script: pick.takeTarget() }
                    NumberAnimation { target: face; property: "opacity"; to: 1; duration: Theme.paced(500) }
                    ScriptAction { script: pick.shakeHands() }
                }
            }

        }
    }

    Component.onCompleted: completed = true

    Pop {
        objectName: "chaosBoard"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 356 }
        width: lines.width + 2 * Theme.gapLarge
        height: lines.height + 2 * Theme.gapSmall + 4
        shown: root.model.open && root.completed
        outEasing: Easing.InOutBack

        Frame { anchors.fill: parent }

        Grid {
            id: lines

            anchors.centerIn: parent
            columns: 3
            spacing: Theme.gap

            Repeater {
                model: root.model.choosers

                Line {}
            }
        }
    }
}
