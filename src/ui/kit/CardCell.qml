import QtQuick
import Vuskhold.Ui

// One place of a CardGrid over a CardList. Once `shown`, the first `staggered` cards of a list's answer fade in one
// after the other; a card added later, or shown again, is there at once.
Item {
    id: root

    required property int index
    required property bool fades
    // The entrance runs: the journeys look at it.
    readonly property bool entering: entrance.running
    default property alias content: plate.data
    property alias tone: plate.tone
    property bool shown: true
    property int staggered: 0

    width: (GridView.view as GridView).cellWidth
    height: (GridView.view as GridView).cellHeight
    onShownChanged: {
        if (shown && fades && index < staggered)
            entrance.restart()
    }
    // Cards made already shown, as when a list's answer comes, come in the same way; not those scrolled back to.
    Component.onCompleted: {
        if (shown && fades && index < staggered && !(GridView.view as GridView).moving)
            entrance.restart()
    }

    Card {
        id: plate

        anchors { fill: parent; margins: Theme.gapSmall }
        visible: root.shown

        SequentialAnimation {
            id: entrance

            PropertyAction { target: plate; property: "opacity"; value: 0 }
            PauseAnimation { duration: Theme.paced(100 * root.index) }
            NumberAnimation { target: plate; property: "opacity"; to: 1; duration: Theme.slow }
        }
    }
}
