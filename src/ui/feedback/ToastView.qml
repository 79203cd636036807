import QtQuick
import Vuskhold.Ui

// Two toasts take turns, so that the old one can fade while the new one comes in.
Item {
    id: root

    required property ToastController model
    property bool low
    property Toast current: first
    // High enough to clear the title of a tall popup; a low toast would lie across the box of one.
    readonly property real restY: low && Kit.popupsUp === 0 ? 580 : 8

    anchors.fill: parent

    Toast { id: first; restY: root.restY; up: root.model.showing && root.current === first }
    Toast { id: second; restY: root.restY; up: root.model.showing && root.current === second }

    Connections {
        target: root.model

        function onAdded() {
            root.current = root.current === first ? second : first
            root.current.type = root.model.type
            root.current.markup = root.model.LastMessage()
        }
    }
}
