import QtQuick
import QtQuick3D

// One standing champion, from head to foot, over whatever lies behind. It fills the item's height.
Item {
    id: root

    property string champion
    property string theme
    property alias gesture: figure.gesture
    property alias talking: figure.talking
    // Degrees; positive turns the figure towards the right of the screen.
    property real turn: -10
    // Turn it off where many stand side by side.
    property alias breathing: figure.breathing

    implicitWidth: 560
    implicitHeight: 840

    Glow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.935 - height / 2
        width: root.height * 0.62
        height: root.height * 0.14
        color: Theme.shadow
    }

    SceneView {
        visible: root.champion !== ""

        PerspectiveCamera {
            position: Qt.vector3d(0, 1.6, 6)
            eulerRotation.x: -5.7
            fieldOfView: 21.4
            clipNear: 3
            clipFar: 9
        }

        ChampionFigure {
            id: figure

            light: ClubLight {}
            champion: root.champion
            theme: root.theme
            detail: root.height > 500 ? 2.2 : 1
            breathing: true
            visible: root.visible
            eulerRotation.y: root.turn
            gaze: -0.7 * root.turn
        }
    }
}
