pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table

// What floats over the seats and the referees' places, pinned to the room behind it.
Item {
    id: root

    required property Seating seating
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

            Repeater {
                model: slot.modelData.player ? 1 : 0

                SeatTag {
                    seat: slot.modelData
                    place: slot.index
                    count: root.seating.seatCount
                    view: root.view
                }
            }
        }
    }
}
