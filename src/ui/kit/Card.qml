import QtQuick
import Vuskhold.Ui

// A raised plate for rows, tiles and groups. `highlighted` gilds it; `sunken` makes it a well.
RoundRect {
    id: root

    property color tone: sunken ? Theme.well : Theme.raised
    property bool highlighted: false
    property bool sunken: false

    radius: Theme.radius
    border.width: highlighted ? 3 : 2
    border.color: highlighted ? Theme.gold : sunken ? Theme.raised : Qt.lighter(tone, 1.45)
    gradient: Gradient {
        GradientStop { position: 0; color: root.sunken ? Qt.darker(root.tone, 1.5) : root.tone }
        GradientStop { position: 1; color: root.sunken ? root.tone : Qt.darker(root.tone, 1.6) }
    }

    // Faded out rather than hidden: Qt draws any further halo over a parent that has a hidden one.
    Halo {
        color: Theme.amber
        opacity: root.highlighted ? 0.6 : 0
    }
}
