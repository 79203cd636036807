pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vuskhold.Table
import Vuskhold.Ui

// The club room in 3D, with everybody in it.
Item {
    id: root

    required property Seating seating
    property bool night
    property bool grey
    // The seat of whoever rose last and still stands; the others look that way.
    property int attention: -1

    ClubLight {
        id: club

        lamp: Qt.vector3d(0, 3.4, 0.7)
        reach: 5.6
        vignette: 0.62
        night: root.night ? 1 : 0

        Behavior on night { NumberAnimation { duration: Theme.paced(1400); easing.type: Easing.InOutQuad } }
    }

    states: State {
        name: "dead"
        when: root.grey
        PropertyChanges { club.saturation: 0.12 }
    }
    transitions: Transition {
        from: "dead"
        NumberAnimation { property: "saturation"; duration: Theme.paced(4000) }
    }

    SceneView {
        clearColor: Theme.night
        behindAll: true

        PerspectiveCamera {
            position: RoomLayout.cameraPosition
            eulerRotation.x: RoomLayout.cameraPitch
            fieldOfView: RoomLayout.FieldOfView(Qt.size(root.width, root.height))
            clipNear: 4
            clipFar: 20
        }

        ClubModel {
            light: club
            rimLight: 0.12
            geometry: RoomGeometry { part: RoomGeometry.Room; seatCount: root.seating.seatCount }
        }

        VeilModel {
            light: club
            geometry: RoomGeometry { part: RoomGeometry.Shadows; seatCount: root.seating.seatCount }
        }

        VeilModel {
            light: club
            tint: Qt.tint(Theme.amber, Theme.alpha(Theme.blue, club.night))
            geometry: RoomGeometry { part: RoomGeometry.LampGlow }
        }

        VeilModel {
            light: club
            strength: 1 - club.night
            geometry: RoomGeometry { part: RoomGeometry.Flames }
        }

        VeilModel {
            light: club
            strength: club.night
            geometry: RoomGeometry { part: RoomGeometry.NightSky }
        }

        RoomGeometry { id: revolverMesh; part: RoomGeometry.Revolver }
        RoomGeometry { id: beamMesh; part: RoomGeometry.SeatBeam }

        Repeater3D {
            model: root.seating.seats

            Node {
                id: place

                required property int index
                required property ClassicSeatCtr modelData

                position: RoomLayout.SeatPosition(index, root.seating.seatCount)
                eulerRotation.y: RoomLayout.SeatYaw(index, root.seating.seatCount)

                Repeater3D {
                    model: place.modelData.player ? 1 : 0

                    SeatFigure {
                        seat: place.modelData
                        light: club
                        revolver: revolverMesh
                        beam: beamMesh
                        gaze: RoomLayout.GazeAt(place.index, root.attention, root.seating.seatCount)
                        onUprightChanged: {
                            if (upright)
                                root.attention = place.index
                            else if (root.attention === place.index)
                                root.attention = -1
                        }
                    }
                }
            }
        }

        Repeater3D {
            model: root.seating.refereePlaces

            ChampionFigure {
                required property RefereeSeatCtr modelData

                visible: modelData.occupied
                position: RoomLayout.RefereePosition(modelData.refereeNumber)
                eulerRotation.y: RoomLayout.RefereeYaw(modelData.refereeNumber)
                light: club
                champion: modelData.champName
                theme: modelData.champTheme
                talking: modelData.speaker
                gesture: modelData.orderShown ? "Sitting Ok" : ""
                // The lamp hardly reaches the daises.
                accent: Qt.vector3d(0.42, 0.32, 0.24).times(talking ? 1.5 : 1 - 0.8 * club.night)
            }
        }
    }
}
