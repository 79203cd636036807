pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// Loads the view of each panel while it is visible. A view fills the table and lays itself out.
Item {
    id: root

    required property PanelRegistry panels
    // The end screen has faded in, and nothing of the table shows any more.
    property bool covered: false

    Repeater {
        model: root.panels.all

        Loader {
            required property TablePanel modelData
            // Compiled in the background while the table loads, not in the middle of a turn.
            readonly property Component compiled: Qt.createComponent(modelData.view, Component.Asynchronous)
            readonly property bool wanted: modelData.visible
            readonly property EndGameView endScreen: item as EndGameView
            readonly property bool covers: endScreen !== null && endScreen.opacity === 1

            function follow() {
                setSource(wanted ? modelData.view : "", { "model": modelData })
            }

            anchors.fill: parent
            enabled: modelData.open && !modelData.fading
            // The table's end fades what is open where it stands.
            opacity: modelData.fading ? 0 : 1
            onWantedChanged: follow()

            Behavior on opacity {
                id: fade

                // A panel opened anew is there at once.
                NumberAnimation { duration: fade.targetValue > 0 ? 0 : Theme.slow }
            }
            onCoversChanged: root.covered = covers
        }
    }
}
