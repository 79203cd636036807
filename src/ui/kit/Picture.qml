import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// An image drawn at the screen's resolution: an asset by `address`, or any `source`. Give it a size.
Item {
    id: root

    property string address
    property url source: address ? Art.Asset(address) : ""
    property alias fillMode: image.fillMode
    // Paints it on another thread, a few frames late: for cards and portraits that come up in the middle of a turn.
    property alias asynchronous: image.asynchronous
    // Set this where the size is animated.
    property size resolution: Qt.size(width, height)
    // What draws it, for a ShaderEffect to take its texture from.
    readonly property alias image: image

    // Set only once the size is, and not by a binding beside it that may run first: asked for 0x0, a provider draws
    // the whole picture, on the main thread, only to be asked again.
    function show() {
        image.source = image.sourceSize.width > 0 && image.sourceSize.height > 0 ? root.source : "";
    }

    onSourceChanged: show()
    Component.onCompleted: show()

    Image {
        id: image

        anchors.fill: parent
        sourceSize: Kit.Pixels(root.resolution, Kit.pixelRatio)
        fillMode: Image.PreserveAspectFit
        onSourceSizeChanged: root.show()
    }
}
