import QtQuick
import Vuskhold.Ui

// Shows a screen's view, with the screen as its `model`.
Loader {
    id: root

    property ScreenModel screen

    function reload() {
        source = ""
        if (screen)
            setSource(screen.view, { "model": screen })
    }

    anchors.fill: parent
    onScreenChanged: reload()
    Component.onDestruction: source = ""

    Connections {
        target: root.screen

        function onRetired() {
            root.source = ""
        }
    }
}
