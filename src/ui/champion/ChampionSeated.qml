import QtQuick
import QtQuick3D
import Vuskhold.Ui

// One champion in his chair at a small table, as he sits at the game: where he acts his reactions.
Item {
    id: root

    property string champion
    property string theme
    property alias gesture: figure.gesture
    // Degrees; positive turns him towards the right of the screen.
    property real turn: 18

    implicitWidth: 520
    implicitHeight: 620

    Glow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.9 - height / 2
        width: root.width * 0.8
        height: root.height * 0.16
        color: Theme.shadow
    }

    SceneView {
        visible: root.champion !== ""

        ClubLight { id: lamp }

        PerspectiveCamera {
            position: Qt.vector3d(0, 1.3, 5.6)
            eulerRotation.x: -6.5
            fieldOfView: 19
            clipNear: 3.5
            clipFar: 8
        }

        Node {
            eulerRotation.y: root.turn

            ClubModel {
                light: lamp
                geometry: SeatGeometry {}
            }

            ChampionFigure {
                id: figure

                light: lamp
                champion: root.champion
                theme: root.theme
                standing: false
                breathing: true
                visible: root.visible
                gaze: -0.7 * root.turn
            }
        }
    }
}
