import QtQuick
import QtQuick3D

Window {
    width: 1280
    height: 720

    required property int seats

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "#110817" }
        PerspectiveCamera { y: 480; z: 770; eulerRotation.x: -28; fieldOfView: 30 }
        PointLight { y: 340; brightness: 3 }
        PrincipledMaterial { id: plain; baseColor: "#806050" }
        Model { source: "#Cube"; scale: Qt.vector3d(30, 0.01, 30); materials: plain }
        Model { source: "#Cylinder"; y: 70; scale: Qt.vector3d(6, 0.1, 4); materials: plain }
        Repeater3D {
            model: seats
            Node {
                required property int index
                x: 340 * Math.sin((index - (seats - 1) / 2) / 4); z: -230 * Math.cos((index - (seats - 1) / 2) / 4)
                NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 9000; loops: Animation.Infinite }
                Model { source: "#Cylinder"; y: 60; scale: Qt.vector3d(0.5, 1.2, 0.4); materials: plain }
                Model { source: "#Sphere"; y: 138; scale: Qt.vector3d(0.32, 0.36, 0.32); materials: plain }
                Model { source: "#Cone"; y: 150; scale: Qt.vector3d(0.5, 0.2, 0.5); materials: plain }
            }
        }
    }
}
