import QtQuick
import QtQuick.Particles
import Vuskhold.Assets
import Vuskhold.Ui

// A chest as it opens: at rest, its lock under the hammer, bursting open, open. `kind` is a treasure's English name.
// While the lock breaks, its model swings the hammer down with `hammerDown` and counts each blow in `strikes`, so
// that what is seen lands with what is heard.
Item {
    id: root

    property string kind
    // "rest", "breaking", "opening" or "open".
    property string animation: "rest"
    property real size: 260
    property bool hammerDown: false
    property int strikes: 0
    readonly property bool isOpen: animation === "open"
    readonly property bool breaking: animation === "breaking"

    implicitWidth: size
    implicitHeight: size
    onStrikesChanged: if (breaking) {
        strike.restart()
        spark.burst(16)
    }

    Item {
        id: place

        // Runs from 0 to 1 while the chest shakes, dying away; `shakeStrength` is its reach at the start.
        property real shaking: 1
        property real shakeStrength: 3
        readonly property real reach: shakeStrength * root.size / 260 * (1 - shaking)

        anchors.fill: parent
        rotation: reach * Math.sin(shaking * 10 * 2 * Math.PI * 1.3 + 0.7)
        transform: [
            Scale {
                id: squash

                origin { x: place.width / 2; y: place.height }
            },
            Translate {
                x: place.reach * Math.sin(place.shaking * 10 * 2 * Math.PI)
                y: place.reach * Math.sin(place.shaking * 10 * 2 * Math.PI * 0.77 + 1.1)
            }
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
        scale: root.breaking ? 1 : 0
        visible: scale > 0

        Behavior on scale {
            id: coming

            NumberAnimation {
                duration: Theme.paced(coming.targetValue > 0 ? 500 : 1000)
                easing.type: coming.targetValue > 0 ? Easing.OutBack : Easing.InBack
            }
        }

        Icon {
            anchors.centerIn: parent
            name: "padlock"
            size: parent.width * 0.7
            color: Theme.gold
        }
        Icon {
            anchors { right: parent.right; top: parent.top; margins: -parent.width * 0.2 }
            name: "flat-hammer"
            size: parent.width * 0.6
            color: Theme.text
            transformOrigin: Item.BottomLeft
            rotation: root.breaking && root.hammerDown ? 18 : -30

            // Wound up and brought down over a second, and lifted back over the next.
            Behavior on rotation {
                id: swinging

                NumberAnimation {
                    duration: Theme.paced(1000)
                    easing.type: swinging.targetValue > 0 ? Easing.InBack : Easing.OutBack
                }
            }
        }

        ParticleSystem {
            id: sparks

            anchors.fill: parent
            running: unlocking.visible
        }
        ImageParticle {
            system: sparks
            source: Art.Icon("star", Theme.amber)
            color: Theme.amber
            colorVariation: 0.2
            rotationVariation: 180
        }
        Emitter {
            id: spark

            anchors.centerIn: parent
            width: 20
            height: 20
            system: sparks
            enabled: false
            lifeSpan: Theme.paced(450)
            lifeSpanVariation: Theme.paced(150)
            size: 26
            sizeVariation: 10
            endSize: 4
            velocity: AngleDirection { angleVariation: 180; magnitude: 260; magnitudeVariation: 120 }
        }
    }

    // Each blow squashes the chest once, down and back.
    SequentialAnimation {
        id: strike

        NumberAnimation { target: squash; property: "yScale"; to: 0.95; duration: Theme.paced(50) }
        NumberAnimation { target: squash; property: "yScale"; to: 1; duration: Theme.paced(50) }
    }

    // Pressed down and shaken for a second, then sprung open and shaken for half of one.
    ParallelAnimation {
        running: root.animation === "opening"

        NumberAnimation { target: squash; property: "yScale"; to: 0.85; duration: Theme.paced(1000) }
        PropertyAction { target: place; property: "shakeStrength"; value: 3 }
        NumberAnimation { target: place; property: "shaking"; from: 0; to: 1; duration: Theme.paced(1000) }
    }
    ParallelAnimation {
        running: root.isOpen

        NumberAnimation {
            target: squash
            property: "yScale"
            to: 1
            duration: Theme.paced(500)
            easing.type: Easing.OutBack
        }
        PropertyAction { target: place; property: "shakeStrength"; value: 2 }
        NumberAnimation { target: place; property: "shaking"; from: 0; to: 1; duration: Theme.paced(500) }
    }
}
