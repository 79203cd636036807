pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vuskhold.Menu
import Vuskhold.Ui

// The room's members on two steps of a stage: the host in the middle of the front, the referees at the ends of the back.
Item {
    id: root

    required property RankedMatchRoomController room

    readonly property int playerSeats: 12
    // For each seat: its distance from the middle, and whether it is on the back step.
    readonly property var spots: [
        { x: 0, back: false }, { x: 250, back: false }, { x: -250, back: false }, { x: 500, back: false },
        { x: -500, back: false }, { x: 0, back: true }, { x: 262, back: true }, { x: -262, back: true },
        { x: 524, back: true }, { x: -524, back: true }, { x: 750, back: false }, { x: -750, back: false },
        { x: 796, back: true }, { x: -796, back: true }
    ]
    readonly property real frontFloor: 704
    readonly property real backFloor: 346
    readonly property real backScale: 0.85
    readonly property real pixelsPerMetre: 160
    // From this far, the camera maps the stage almost flat, so that plates and figures share their coordinates.
    readonly property real cameraDistance: 40

    function floorOf(index: int): real {
        return spots[index].back ? backFloor : frontFloor
    }

    implicitHeight: 790

    // The back step's top and edge, and the shade beneath it.
    Repeater {
        model: [{ top: root.backFloor - 70, depth: 100, from: 0, to: 0.7 },
                { top: root.backFloor + 30, depth: 120, from: 0.85, to: 0 },
                { top: root.frontFloor - 110, depth: 340, from: 0, to: 1 }]

        Rectangle {
            id: step

            required property var modelData

            anchors.horizontalCenter: root.horizontalCenter
            y: modelData.top
            width: 2600
            height: modelData.depth
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.night, step.modelData.from) }
                GradientStop { position: 1; color: Theme.alpha(Theme.night, step.modelData.to) }
            }
        }
    }

    Divider {
        y: root.backFloor + 30 - height / 2
        width: root.width
        visible: root.room.friendly || root.spots.slice(0, root.room.roster.capacity).some(spot => spot.back)
        studded: false
        opacity: 0.6
    }

    Repeater {
        model: root.room.roster.seats

        Item {
            id: spot

            required property int index
            required property RoomSeat modelData
            readonly property bool back: root.spots[index].back
            readonly property bool referee: index >= root.playerSeats
            readonly property color light: modelData.speaking ? Theme.success : referee ? Theme.moon : Theme.gold

            x: root.width / 2 + root.spots[index].x
            y: root.floorOf(index)
            visible: modelData.occupied || (referee ? root.room.friendly : index < root.room.roster.capacity)

            Glow {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -160
                width: 340
                height: 480
                color: spot.light
                opacity: spot.modelData.speaking ? 0.7 : spot.modelData.own ? 0.45 : spot.modelData.occupied ? 0.16 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.normal } }
            }

            RoundRect {
                anchors.centerIn: parent
                width: spot.back ? 160 : 184
                height: width
                radius: width / 2
                color: Theme.alpha(spot.light, spot.modelData.occupied ? 0.22 : 0.05)
                border { width: 7; color: Theme.alpha(spot.light, spot.modelData.occupied ? 0.7 : 0.18) }
                transform: Scale { origin.y: spot.back ? 80 : 92; yScale: 0.22 }
            }

            Icon {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 60 }
                visible: !spot.modelData.occupied
                name: spot.referee ? "whistle" : "spy"
                size: spot.back ? 130 : 160
                color: spot.light
                opacity: 0.13
            }
        }
    }

    Item {
        anchors.fill: parent

        SceneView {
            PerspectiveCamera {
                z: root.cameraDistance
                fieldOfView: 2 * Math.atan(root.height / 2 / root.pixelsPerMetre / z) * 180 / Math.PI
                clipNear: z - 5
                clipFar: z + 5
            }

            Repeater3D {
                model: root.room.roster.seats

                ChampionFigure {
                    required property int index
                    required property RoomSeat modelData
                    readonly property var spot: root.spots[index]
                    readonly property real reach: (root.cameraDistance - z) / root.cameraDistance / root.pixelsPerMetre
                    property real arrival: modelData.occupied ? 1 : 0
                    readonly property real size: arrival * (spot.back ? root.backScale : 1)

                    x: spot.x * reach
                    y: (root.height / 2 - root.floorOf(index)) * reach
                    z: spot.back ? -1 : 0
                    scale: Qt.vector3d(size, size, size)
                    eulerRotation: Qt.vector3d(4, -spot.x / 40, 0)
                    visible: modelData.occupied
                    light: lamp
                    champion: modelData.champion
                    theme: modelData.theme
                    talking: modelData.speaking

                    Behavior on arrival { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
                }
            }
        }
    }

    ClubLight { id: lamp; lamp: Qt.vector3d(-2, 6, 10); reach: 80 }

    Repeater {
        model: root.room.roster.seats

        SeatPlate {
            required property int index
            required property RoomSeat modelData

            objectName: "room.seat" + index
            x: root.width / 2 + root.spots[index].x - width / 2
            y: root.spots[index].back ? 0 : root.frontFloor + 18
            visible: modelData.occupied || (referee ? friendly : index < root.room.roster.capacity)
            enabled: modelData.occupied && root.room.lobby.creator && !root.room.locked
            seat: modelData
            friendly: root.room.friendly
            referee: index >= root.playerSeats
            onClicked: root.room.lobby.UserTitleAction(modelData.tag)
        }
    }
}
