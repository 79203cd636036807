import QtQuick
import QtQuick.Particles
import Vuskhold.Ui

// Specks drifting up through the lamplight.
ParticleSystem {
    id: root

    running: visible

    ImageParticle { source: Kit.Decor("glow", Theme.gold); alpha: 0.6; alphaVariation: 0.3 }

    Emitter {
        anchors.fill: parent
        emitRate: 5
        startTime: 6000
        lifeSpan: 7000
        size: 14
        sizeVariation: 9
        velocity: AngleDirection { angle: -90; angleVariation: 50; magnitude: 16; magnitudeVariation: 10 }
    }
}
