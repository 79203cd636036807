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

    Image {
        id: image

        anchors.fill: parent
        source: root.resolution.width > 0 && root.resolution.height > 0 ? root.source : ""
        sourceSize: Kit.Pixels(root.resolution, Kit.pixelRatio)
        fillMode: Image.PreserveAspectFit
    }
}
