import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// The status bar while it floats above the layers, where it takes no touches: over the counters of the screen on
// top, or where the home screen has them while no page is up.
Item {
    id: root

    required property StatusBar model
    readonly property var dock: model.dock

    enabled: false

    StatusBarView {
        model: root.model
        visible: root.dock === null && Kit.panelsUp === 0
    }

    WalletView {
        objectName: "status.lifted"
        model: root.model
        docking: false
        visible: root.dock !== null
        x: root.dock ? root.dock.origin.x : 0
        y: root.dock ? root.dock.origin.y : 0
        currencies: root.dock ? root.dock.currencies : []
    }
}
