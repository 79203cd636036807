pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table

// Loads the view of each panel while it is visible. A view fills the table and lays itself out.
Item {
    id: root

    required property PanelRegistry panels

    Repeater {
        model: root.panels.all

        Loader {
            required property TablePanel modelData
            readonly property bool wanted: modelData.visible

            function follow() {
                setSource(wanted ? modelData.view : "", { "model": modelData })
            }

            anchors.fill: parent
            enabled: modelData.open
            onWantedChanged: follow()
        }
    }
}
