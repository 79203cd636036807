import QtQuick3D.AssetUtils

// A champion's glTF model from a bundle: in metres, standing on the origin and facing +z.
RuntimeLoader {
    readonly property bool ready: status === RuntimeLoader.Success
}
