import QtQuick
import Vuskhold.Ui

// A shadow, or with a colour a glow, around and behind its parent.
BorderImage {
    property color color: Theme.shadow
    property real spread: 36
    property real drop: 0

    z: -1
    opacity: 0.7
    anchors.centerIn: parent
    anchors.verticalCenterOffset: drop
    width: Math.max(128, parent.width + 2 * spread)
    height: Math.max(128, parent.height + 2 * spread)
    border { left: 63; right: 63; top: 63; bottom: 63 }
    source: Kit.Decor("halo", color)
}
