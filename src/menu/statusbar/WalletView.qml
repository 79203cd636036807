pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// The counters of a screen where the player spends. While shown it docks the bar that is lifted above the popups
// over itself, so that the lifted bar never lies over the screen's own controls.
Row {
    id: root

    required property StatusBar model
    // The screen's root, which lies on the stage at its origin.
    property Item stage
    property var currencies: ["Gem", "Coin"]
    // The lifted copy only draws, at the place of the one that docked it.
    property bool docking: true
    readonly property bool inEffect: docking && model.dock === root
    // Where it lies on the stage: taken again as it docks and as the bar lifts, once the header is laid out.
    property point origin: Qt.point(0, 0)

    function place() {
        if (root.stage)
            root.origin = root.mapToItem(root.stage, 0, 0)
    }
    function follow() {
        if (!root.docking)
            return
        root.place()
        if (root.visible)
            root.model.Dock(root)
        else
            root.model.Undock(root)
    }

    spacing: Theme.gap
    onVisibleChanged: follow()
    onWidthChanged: place()
    Component.onCompleted: follow()

    Connections {
        target: root.docking ? root.model : null

        function onLiftedChanged() { root.place() }
    }
    Component.onDestruction: if (root.docking) root.model.Undock(root)

    Repeater {
        model: root.currencies

        delegate: CounterPill {
            required property string modelData

            objectName: root.objectName + "." + modelData
            counter: root.model.CounterOf(modelData)
            currency: modelData
            origin: root.origin
            tracking: root.inEffect
            shown: modelData === "Life" ? counter.value : Kit.Grouped(counter.value)
            suffix: modelData === "Life" ? "/" + root.model.maxLife : ""
            implicitWidth: modelData === "Coin" ? 210 : 190
        }
    }
}
