import QtQuick
import QtQuick.Window
import QtQuick3D
import Vuskhold.Ui

// A 3D view that fills its parent and draws one pixel for each of the screen's, however the stage is scaled.
View3D {
    id: root

    property color clearColor: "transparent"
    readonly property real density: Kit.pixelRatio / Screen.devicePixelRatio

    width: Math.round(parent.width * density)
    height: Math.round(parent.height * density)
    scale: 1 / density
    transformOrigin: Item.TopLeft

    environment: SceneEnvironment {
        backgroundMode: root.clearColor.a > 0 ? SceneEnvironment.Color : SceneEnvironment.Transparent
        clearColor: root.clearColor
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    // Only a bundle's models use it: the built-in meshes carry their own lighting.
    DirectionalLight {
        eulerRotation: Qt.vector3d(-35, -20, 0)
        ambientColor: Qt.rgba(0.3, 0.26, 0.32, 1)
    }
}
