import QtQuick
import Vuskhold.Ui

// Two toasts take turns, so that the old one can fade while the new one comes in.
Item {
    id: root

    required property ToastController model
    property bool low
    property Toast current: first
    // At the table high enough to clear the title of a tall popup; a low toast would lie across the box of one.
    // In the menu below the counters and the panels' headings, and above the title of any popup that is up, or
    // below it where there is no room above.
    readonly property real restY: low ? (Kit.popupsUp === 0 ? 580 : 8)
                                : Kit.popupTitles.height === 0
                                  || Kit.popupTitles.y - Theme.gapSmall - current.height >= menuBand
                                ? menuBand : Kit.popupTitles.y + Kit.popupTitles.height + Theme.gapSmall
    readonly property real menuBand: 150

    anchors.fill: parent

    Toast { id: first; objectName: "toast"; restY: root.restY; up: root.model.showing && root.current === first }
    Toast { id: second; objectName: "toast"; restY: root.restY; up: root.model.showing && root.current === second }

    Connections {
        target: root.model

        function onAdded() {
            root.current = root.current === first ? second : first
            root.current.type = root.model.type
            root.current.markup = root.model.LastMessage()
        }
    }
}
