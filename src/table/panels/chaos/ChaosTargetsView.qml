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
                anchors.centerIn: parent
                name: "forward"
                size: 64
                opacity: root.model.arrowsShown && !deal.shown ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.slow } }
            }

            Pop {
                id: deal

                anchors.centerIn: parent
                width: 108
                height: width
                shown: pick.angle === 180

                Picture { anchors.fill: parent; address: "ReAction/Sitting Deal" }
            }

            FlipCard {
                id: pick

                anchors.right: parent.right
                width: 132
                height: parent.height
                faceUp: line.target > 0

                back: Card {
                    anchors.fill: parent
                    radius: Theme.radiusSmall + 4
                    tone: Theme.velvet

                    Title { anchors.centerIn: parent; text: "؟"; size: Theme.fontHuge }
                }

                face: SeatTile {
                    width: pick.width
                    height: pick.height
                    seat: line.target
                    player: root.model.PlayerAt(seat)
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
