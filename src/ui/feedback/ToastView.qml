import QtQuick
import Vuskhold.Ui

// Two toasts take turns, so that the old one can fade while the new one comes in.
Item {
    id: root

    required property ToastController model
    property bool low
    property Toast current: first
    // At the table a toast rests low, clear of the board, and at the top edge while something covers the table; in
    // the menu below the counters and the panels' headings. A popup's title keeps its rim clear: the toast rests
    // above it where there is room, or else just below it.
    readonly property real band: low ? (Kit.popupsUp === 0 ? 580 : 8) : 150
    readonly property rect titles: Kit.popupTitles
    readonly property real restY: titles.height === 0 || titles.y - Theme.gapSmall - current.height >= band
                                ? band : titles.y + titles.height + Theme.gapSmall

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
