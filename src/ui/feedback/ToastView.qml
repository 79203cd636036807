import QtQuick
import Vuskhold.Ui

// Two toasts take turns, so that the old one can fade while the new one comes in.
Item {
    id: root

    required property ToastController model
    property bool low
    property Toast current: first
    // Where a toast rests while no popup is up. At the table low, clear of the board, and at the top edge while
    // something covers the table; in the menu below the counters, and low on a page, clear of its title and first rows.
    readonly property real band: low ? (Kit.popupsUp === 0 ? 580 : highest)
                               : Kit.panelsUp > 0 ? lowest : 150
    readonly property real highest: Theme.gapSmall
    readonly property real lowest: height - current.height - Theme.gap
    // Beside a drawer that is out.
    readonly property real centreX: (width + Kit.drawerWidth) / 2
    readonly property real restY: restingPlace()

    // A popup's title and contents stay clear: the first of these places that keeps off both, or else the one that
    // covers least of them. A tall popup leaves room only below its contents, over its rim.
    function restingPlace(): real {
        const titles = Kit.popupTitles, bodies = Kit.popupBodies
        if (titles.height === 0 && bodies.height === 0)
            return band
        const w = current.width, h = current.height, x = centreX - w / 2
        const places = [band, titles.y - Theme.gapSmall - h, bodies.y + bodies.height + Theme.gapSmall, lowest, highest]
        let best = band, least = Infinity
        for (const y of places) {
            if (y < highest || y > lowest)
                continue
            const covered = overlap(x, y, w, h, titles) + overlap(x, y, w, h, bodies)
            if (covered < least) {
                least = covered
                best = y
            }
        }
        return best
    }

    function overlap(x: real, y: real, w: real, h: real, area: rect): real {
        const across = Math.min(x + w, area.x + area.width) - Math.max(x, area.x)
        const down = Math.min(y + h, area.y + area.height) - Math.max(y, area.y)
        return across > 0 && down > 0 ? across * down : 0
    }

    anchors.fill: parent

    Toast { id: first; objectName: "toast"; restY: root.restY; centreX: root.centreX; up: root.model.showing && root.current === first }
    Toast { id: second; objectName: "toast"; restY: root.restY; centreX: root.centreX; up: root.model.showing && root.current === second }

    Connections {
        target: root.model

        function onAdded() {
            root.current = root.current === first ? second : first
            root.current.type = root.model.type
            root.current.markup = root.model.LastMessage()
        }
    }
}
