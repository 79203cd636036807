import QtQuick
import QtQuick3D

// A see-through MeshBuilder mesh: its colours add light and its alpha darkens. Glows, beams and shadows are veils.
Model {
    id: root

    required property ClubLight light
    property color tint: "white"
    property real strength: 1

    visible: strength > 0
    materials: CustomMaterial {
        readonly property vector3d tint: Qt.vector3d(root.tint.r, root.tint.g, root.tint.b)
        readonly property real strength: root.strength
        readonly property real saturation: root.light.saturation

        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "veil.vert"
        fragmentShader: "veil.frag"
    }
}
