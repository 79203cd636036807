import QtQuick
import QtQuick.Particles
import Vuskhold.Assets
import Vuskhold.Ui

// A burst of golden stars, once for each step up of `count`.
Item {
    id: root

    property int count: 0
    // Off, it costs nothing between bursts.
    property bool live: true

    onCountChanged: if (count > 0) emitter.burst(60)

    ParticleSystem { id: system; running: root.live }

    ImageParticle {
        system: system
        source: Art.Icon("star", Theme.gold)
        color: Theme.gold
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
        velocity: AngleDirection { angleVariation: 180; magnitude: 420; magnitudeVariation: 200 }
        acceleration: PointDirection { y: 300 }
    }
}
