import QtQuick
import Vuskhold.Ui

// Stars that fly once from the middle. The particles are built at `play()` and dropped when the last has faded, so
// that a resting screen carries none.
Item {
    id: root

    property color tint: Theme.gold
    property int amount: 40
    property real reach: 300

    function play() {
        stars.active = true
        const burst = stars.item as StarBurst
        if (burst) {
            burst.tint = root.tint
            burst.amount = root.amount
            burst.reach = root.reach
            burst.play()
        }
        fade.restart()
    }

    Loader {
        id: stars

        anchors.fill: parent
        active: false
        sourceComponent: StarBurst {}
    }

    Timer {
        id: fade

        interval: Theme.paced(1800)
        onTriggered: stars.active = false
    }
}
