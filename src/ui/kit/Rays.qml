import QtQuick
import Vuskhold.Ui

// A slowly turning sunburst, for behind a prize.
Image {
    id: root

    property color color: Theme.gold

    source: Kit.Decor("rays", color)
    opacity: 0.45

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 40000
        loops: Animation.Infinite
    }
}
