import QtQuick
import QtQuick.Particles
import Vuskhold.Ui

// The town's people before the city at night, or before the server's own page. It settles from a slight zoom
// once revealed.
Item {
    id: root

    property url loadingPage
    property bool revealed
    readonly property bool hasPage: String(loadingPage) !== ""

    component Figure: Picture {
        anchors.bottom: parent.bottom
        width: height * 400 / 480
        asynchronous: true
    }

    clip: true

    Item {
        anchors.fill: parent
        scale: root.revealed ? 1 : 1.05

        // Settles from the slight zoom a moment after the splash.
        Behavior on scale {
            SequentialAnimation {
                PauseAnimation { duration: Theme.normal }
                NumberAnimation { duration: Theme.paced(1500) }
            }
        }

        Picture {
            anchors.fill: parent
            visible: !root.hasPage
            address: "Backgrounds/City"
            asynchronous: true // The splash hides it meanwhile.
            fillMode: Image.PreserveAspectCrop
        }
        Picture {
            anchors.fill: parent
            source: root.loadingPage
            fillMode: Image.PreserveAspectCrop
        }

        ParticleSystem {
            anchors.fill: parent
            running: root.revealed

            ImageParticle { source: Kit.Decor("glow", Theme.amber) }

            Emitter {
                y: parent.height
                width: parent.width
                startTime: lifeSpan
                emitRate: 9
                lifeSpan: 7000
                size: 20
                sizeVariation: 10
                endSize: 6
                velocity: PointDirection { y: -110; yVariation: 50; xVariation: 30 }
            }
        }

        Figure { anchors { left: parent.left; leftMargin: 200 } height: 510; address: "HalfBody/Shirin_Crimson" }
        Figure { anchors { left: parent.left; leftMargin: -120 } height: 680; address: "HalfBody/Shahrokh_Default" }
        Figure { anchors { right: parent.right; rightMargin: 190 } height: 510; address: "HalfBody/Leila_Emerald" }
        Figure { anchors { right: parent.right; rightMargin: -120 } height: 680; address: "HalfBody/Kaveh_Default" }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 380
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
}
