pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

Item {
    id: root

    required property RewardBursts model

    objectName: "rewardBursts"

    Repeater {
        model: root.model.particles

        Item {
            id: flier

            required property rewardParticle modelData
            readonly property point at: modelData.At(root.model.now)

            // Gone as it lands: the place that keeps it pulses.
            visible: root.model.now >= modelData.departure && root.model.now < modelData.arrival

            Repeater {
                model: 5

                Glow {
                    required property int index
                    readonly property point at: flier.modelData.At(root.model.now - 26 * index)

                    x: at.x - width / 2
                    y: at.y - height / 2
                    width: 150 - 22 * index
                    height: width
                    color: flier.modelData.trail
                    opacity: 0.8 - 0.12 * index
                }
            }

            Picture {
                x: flier.at.x - width / 2
                y: flier.at.y - height / 2
                width: 76
                height: 76
                source: flier.modelData.picture
            }
        }
    }
}
