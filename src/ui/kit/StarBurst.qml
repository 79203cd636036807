import QtQuick
import QtQuick.Particles
import Vuskhold.Assets
import Vuskhold.Ui

// A burst of stars, once for each step up of `count` or for each `play()`.
Item {
    id: root

    property int count: 0
    property color tint: Theme.gold
    property int amount: 60
    property real reach: 420
    // Off, it costs nothing between bursts.
    property bool live: true

    function play() {
        emitter.burst(amount)
    }

    onCountChanged: if (count > 0) play()

    ParticleSystem { id: system; running: root.live }

    ImageParticle {
        system: system
        source: Art.Icon("star", root.tint)
        color: root.tint
        colorVariation: 0.2
        rotationVariation: 180
        rotationVelocityVariation: 120
    }

    Emitter {
        id: emitter

        anchors.centerIn: parent
        width: 40
        height: 40
        system: system
        enabled: false
        lifeSpan: Theme.paced(1200)
        lifeSpanVariation: Theme.paced(300)
        size: 44
        sizeVariation: 20
        endSize: 8
        velocity: AngleDirection { angleVariation: 180; magnitude: root.reach; magnitudeVariation: root.reach / 2 }
        acceleration: PointDirection { y: 300 }
    }
}
