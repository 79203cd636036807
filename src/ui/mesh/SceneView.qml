import QtQuick
import QtQuick.Window
import QtQuick3D
import Vuskhold.Ui

// A 3D view that fills its parent and draws one pixel for each of the screen's, however the stage is scaled.
View3D {
    id: root

    property color clearColor: "transparent"
    // For a view that fills the window behind everything else. Without multisampling it is then drawn straight into
    // the window before the 2D items, rather than into a texture of its own that is drawn over the window again.
    property bool behindAll: false
    readonly property real density: Kit.pixelRatio / Screen.devicePixelRatio
    // The player's choice, 0 to 3; full antialiasing until the shell is known.
    readonly property int quality: Kit.shell ? Kit.shell.graphics.quality : 2
    readonly property bool multisampling: !Kit.shell || Kit.shell.graphics.multisampling

    width: Math.round(parent.width * density)
    height: Math.round(parent.height * density)
    scale: 1 / density
    transformOrigin: Item.TopLeft
    renderMode: behindAll && !multisampling ? View3D.Underlay : View3D.Offscreen

    environment: SceneEnvironment {
        backgroundMode: root.clearColor.a > 0 ? SceneEnvironment.Color : SceneEnvironment.Transparent
        clearColor: root.clearColor
        antialiasingMode: root.quality > 0 && root.multisampling ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: root.quality > 1 ? SceneEnvironment.High : SceneEnvironment.Medium
    }

    // Only a bundle's models use it: the built-in meshes carry their own lighting.
    DirectionalLight {
        eulerRotation: Qt.vector3d(-35, -20, 0)
        ambientColor: Qt.rgba(0.3, 0.26, 0.32, 1)
        castsShadow: root.quality > 2
    }
}
