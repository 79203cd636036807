import QtQuick
import QtQuick.Window
import Vuskhold.Ui

// The design space: 1080 high, 1920 to 2520 wide, right to left, scaled to fit its parent.
Item {
    id: root

    default property alias content: space.data
    readonly property real factor: Math.max(0.1, Math.min(width / 1920, height / 1080))

    anchors.fill: parent

    // In steps, so that resizing the window does not repaint every picture at every pixel.
    Binding {
        target: Kit
        property: "pixelRatio"
        value: Math.ceil(root.factor * root.Screen.devicePixelRatio * 3 - 0.01) / 3
    }

    Item {
        id: space

        anchors.centerIn: parent
        width: Math.min(2520, root.width / root.factor)
        height: 1080
        scale: root.factor
        clip: width * scale < root.width - 1 || height * scale < root.height - 1
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
}
