pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// What floats over the seats and the referees' places, pinned to the room behind it.
Item {
    id: root

    required property Seating seating
    required property GameState game
    property int badgeOutEasing: Easing.InBack
    readonly property size view: Qt.size(width, height)

    Repeater {
        model: root.seating.refereePlaces

        RefereeTag {
            required property RefereeSeatCtr modelData
            readonly property point head: RoomLayout.Project(
                RoomLayout.RefereePosition(modelData.refereeNumber).plus(Qt.vector3d(0, 1.7, 0)), root.view)

            x: head.x
            y: head.y
            place: modelData
        }
    }

    Repeater {
        model: root.seating.seats

        Item {
            id: slot

            required property int index
            required property ClassicSeatCtr modelData

            // Whoever has the floor is never covered by a neighbour.
            z: modelData.speaker ? 1 : 0

            // The light of a shot.
            Glow {
                readonly property bool firing: slot.modelData.player?.gun === ClassicPlayerCtr.Firing
                readonly property point chest: RoomLayout.Project(
                    RoomLayout.BodyPoint(slot.index, root.seating.seatCount, 1.25, 0), root.view)

                x: chest.x - width / 2
                y: chest.y - height / 2
                width: 560
                height: width
                visible: opacity > 0
                opacity: firing ? 0.55 : 0
                color: Theme.amber

                Behavior on opacity { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuint } }
            }

            Repeater {
                model: slot.modelData.player ? 1 : 0

                SeatTag {
                    seat: slot.modelData
                    game: root.game
                    place: slot.index
                    count: root.seating.seatCount
                    view: root.view
                    badgeOutEasing: root.badgeOutEasing
                }
            }
        }
    }
}
