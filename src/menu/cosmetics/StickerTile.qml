import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// One sticker of the customisation panel; `wobbling` while it may take the one being placed. A tap pops its picture
// in again, after `popDelay`.
ButtonBase {
    id: root

    property string sticker
    property bool wobbling: false
    property bool missing: false
    property bool picked: false
    property int popDelay: 0
    property real wobble: 1
    property real grown: 1

    width: 150
    height: 150
    onClicked: {
        if (!wobbling)
            pop.restart()
    }

    contentItem: Item {
        Card {
            anchors.fill: parent
            sunken: true
            highlighted: root.picked
        }
        Picture {
            anchors { fill: parent; margins: 14 }
            source: Art.Sticker(root.sticker)
            opacity: root.missing ? 0.35 : 1
            scale: root.wobble * root.grown
        }
        Icon {
            anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
            visible: root.missing
            name: "lock"
            size: 40
            color: Theme.textMuted
        }
    }

    SequentialAnimation {
        id: pop

        PropertyAction { target: root; property: "grown"; value: 0 }
        PauseAnimation { duration: Theme.paced(root.popDelay) }
        NumberAnimation { target: root; property: "grown"; to: 1; duration: Theme.paced(500); easing.type: Easing.OutBack }
    }

    // Each tile keeps its own offset, taken once, so that the set does not beat as one.
    SequentialAnimation {
        running: root.wobbling
        onStopped: root.wobble = 1
        PauseAnimation { duration: Theme.paced(Math.floor(Math.random() * 2000)) }
        Wobble { target: root; property: "wobble" }
    }
}
