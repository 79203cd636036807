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
    // A view that is made for an already open layer still has to come in.
    property bool completed: false
    readonly property bool raised: open && completed

    signal dismissed

    function dismiss() {
        if (manager)
            manager.OnBackPress()
        dismissed()
    }

    anchors.fill: parent
    visible: open || opacity > 0
    opacity: raised ? 1 : 0
    Component.onCompleted: completed = true

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }
    Behavior on entrance { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

    InputShield {}

    InputShield {
        z: 1
        visible: !root.open
    }
}
