pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// Specks drifting up through the lamplight. They move in the steps of the screen's ambience, and fade away as it
// comes to rest.
Item {
    id: root

    readonly property real time: Kit.ambience?.time ?? 0
    readonly property int count: 35
    // Seconds from a speck's birth to its end.
    readonly property real lifeSpan: 7

    opacity: Kit.ambience?.liveliness ?? 1
    visible: opacity > 0

    Repeater {
        model: root.count

        Image {
            id: speck

            required property int index
            // Births are spread evenly over a life span, so that as many specks are born as die, and fall between
            // the ambience's steps: a speck at no opacity on a step would leave the scene and come back on the next,
            // and each time the renderer builds the whole frame's geometry anew.
            readonly property real age: root.time + (index + 0.25) * root.lifeSpan / root.count
            readonly property int life: Math.floor(age / root.lifeSpan)
            readonly property real lived: age - life * root.lifeSpan
            // Where and how each life goes, the same for the same speck and life.
            readonly property real angle: (-90 + 50 * chance(2)) * Math.PI / 180
            readonly property real speed: 16 + 10 * chance(3)
            readonly property real startX: root.width * (chance(0) + 1) / 2
            readonly property real startY: root.height * (chance(1) + 1) / 2
            readonly property real side: 14 + 9 * chance(4)

            // From -1 to 1.
            function chance(salt: int): real {
                const noise = Math.sin((speck.index * 97 + speck.life * 31 + salt * 7) * 12.9898) * 43758.5453
                return 2 * (noise - Math.floor(noise)) - 1
            }

            source: Kit.Decor("glow", Theme.gold)
            x: startX + Math.cos(angle) * speed * lived - side / 2
            y: startY + Math.sin(angle) * speed * lived - side / 2
            width: side
            height: side
            // Fades in over the first tenth of its life, and out over the last.
            opacity: (0.6 + 0.3 * chance(5)) * Math.min(1, lived / 0.7, (root.lifeSpan - lived) / 0.7)
        }
    }
}
