import QtQuick

// The light that all the materials of one 3D view share. Lengths are metres.
QtObject {
    property vector3d lamp: Qt.vector3d(-1.6, 3.2, 3)
    // How far from the lamp, along the floor, its light dies out.
    property real reach: 30
    // 0 is the warm lamp, 1 the cold blue of night.
    property real night: 0
    property real saturation: 1
    // How much the corners of the view darken.
    property real vignette: 0
}
