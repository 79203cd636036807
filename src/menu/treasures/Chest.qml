import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A chest as it opens: at rest, its lock under the hammer, bursting open, open. `kind` is a treasure's English name.
Item {
    id: root

    property string kind
    // "rest", "breaking", "opening" or "open".
    property string animation: "rest"
    property real size: 260
    readonly property bool isOpen: animation === "open"

    implicitWidth: size
    implicitHeight: size

    Item {
        id: place

        anchors.fill: parent
        transform: [
            Scale {
                id: squash

                origin { x: place.width / 2; y: place.height }
            },
            Translate { id: shake }
        ]

        Rays {
            anchors.centerIn: parent
            width: root.size * 1.6
            height: width
            visible: root.isOpen
            opacity: 0.7
        }

        Picture {
            anchors.fill: parent
            source: Art.RewardIcon(root.kind, root.isOpen)
        }
    }

    // The lock and its hammer, while the lock is being broken.
    Item {
        id: unlocking

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.size * 0.1 }
        width: root.size * 0.5
        height: width
        scale: root.animation === "breaking" ? 1 : 0
        visible: scale > 0

        Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }

        Icon {
            anchors.centerIn: parent
            name: "padlock"
            size: parent.width * 0.7
            color: Theme.gold
        }
        Icon {
            id: hammer

            anchors { right: parent.right; top: parent.top; margins: -parent.width * 0.2 }
            name: "flat-hammer"
            size: parent.width * 0.6
            color: Theme.text
            transformOrigin: Item.BottomLeft

            SequentialAnimation on rotation {
                running: unlocking.visible
                loops: Animation.Infinite
                alwaysRunToEnd: false

                PauseAnimation { duration: 1000 }
                NumberAnimation { to: 18; duration: 160; easing.type: Easing.InBack }
                ScriptAction { script: strike.restart() }
                NumberAnimation { to: -30; duration: 840 }
            }
        }
    }

    SequentialAnimation {
        id: strike

        NumberAnimation { target: squash; property: "yScale"; to: 0.95; duration: 50 }
        NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 50 }
    }

    // Pressed down and shaken, then sprung open.
    SequentialAnimation {
        running: root.animation === "opening"

        ParallelAnimation {
            NumberAnimation { target: squash; property: "yScale"; to: 0.85; duration: 1000 }
            SequentialAnimation {
                loops: 10

                NumberAnimation { target: shake; property: "x"; to: 3; duration: 50 }
                NumberAnimation { target: shake; property: "x"; to: -3; duration: 50 }
            }
        }
        NumberAnimation { target: shake; property: "x"; to: 0; duration: 0 }
    }
    NumberAnimation {
        running: root.isOpen
        target: squash
        property: "yScale"
        to: 1
        duration: 500
        easing.type: Easing.OutBack
    }
}
