import QtQuick
import Vuskhold.Ui

// What Panel, Popup and Drawer share: they follow a manager, or without one the `open` property.
Item {
    id: root

    property Layer manager
    property bool open: manager ? manager.open : false
    property string title
    property bool closable: true
    // Runs from 0 to 1 as the layer opens, overshooting a little.
    property real entrance: raised ? 1 : 0
    // The scale of the page's contents or the popup's box: it grows from half with a little overshoot, and while
    // it fades out it shrinks at the pace of a second-long fall back to half.
    property real boxScale: 1
    // A view that is made for an already open layer still has to come in.
    property bool completed: false
    readonly property bool raised: open && completed
    // A layer that opens at once shows without its opening motion; its close is the usual one.
    property bool snapping: manager ? manager.opensAtOnce : false
    // A layer that comes and goes by a fade alone, over 0.5 s.
    readonly property bool fades: manager ? manager.fades : false

    signal dismissed

    function dismiss() {
        if (manager && !manager.dismissable)
            return
        if (manager)
            manager.OnBackPress()
        dismissed()
    }

    anchors.fill: parent
    visible: open || opacity > 0
    opacity: raised ? 1 : 0
    Component.onCompleted: completed = true
    onRaisedChanged: {
        if (fades) {
            growing.stop()
            shrinking.stop()
            boxScale = 1
        } else if (raised) {
            shrinking.stop()
            if (snapping) {
                growing.stop()
                boxScale = 1
                snapped.start()
            } else {
                growing.restart()
            }
        } else {
            growing.stop()
            shrinking.to = boxScale - (boxScale - 0.5) * Theme.normal / Theme.paced(1000)
            shrinking.restart()
        }
    }

    NumberAnimation {
        id: growing

        target: root
        property: "boxScale"
        from: 0.5
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
    }

    // Once every binding has taken the raise, the close animates again.
    Timer {
        id: snapped

        interval: 0
        onTriggered: root.snapping = false
    }

    NumberAnimation {
        id: shrinking

        target: root
        property: "boxScale"
        duration: Theme.normal
    }

    Behavior on opacity { enabled: !root.snapping; NumberAnimation { duration: root.fades ? Theme.slow : Theme.normal } }
    Behavior on entrance { enabled: !root.snapping; NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

    InputShield {}

    InputShield {
        z: 1
        visible: !root.open
    }
}
