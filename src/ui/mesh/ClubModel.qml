import QtQuick
import QtQuick3D

// A solid MeshBuilder mesh under a ClubLight.
Model {
    id: root

    required property ClubLight light
    // Extra light on this mesh alone, as red, green and blue.
    property vector3d accent: Qt.vector3d(0, 0, 0)
    property real rimLight: 1

    materials: CustomMaterial {
        readonly property vector3d lamp: root.light.lamp
        readonly property real reach: root.light.reach
        readonly property real night: root.light.night
        readonly property real saturation: root.light.saturation
        readonly property real vignette: root.light.vignette
        readonly property vector3d accent: root.accent
        readonly property real rimLight: root.rimLight

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "club.vert"
        fragmentShader: "club.frag"
    }
}
