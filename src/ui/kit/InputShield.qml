import QtQuick

// Keeps taps, hovering and the wheel from what lies beneath.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
