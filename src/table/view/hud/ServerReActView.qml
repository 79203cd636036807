pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The big sign over the middle of the table: the handcuffs, or an inquiry's answer.
Pop {
    id: root

    required property ServerReAct model
    readonly property bool positive: model.positive
    readonly property bool negative: model.negative

    objectName: "serverReAct"
    shown: model.shown
    fadesAway: model.fading
    width: 300
    height: width

    // Shown a few times in a game, if at all.
    Repeater {
        model: root.visible ? 1 : 0

        Item {
            anchors.fill: parent

            Rays {
                anchors.centerIn: parent
                width: 720
                height: width
            }

            // The sign itself springs in once its ground has, and goes with it.
            Pop {
                property bool entered: false

                anchors.fill: parent
                shown: root.visible && entered
                delay: root.duration
                Component.onCompleted: entered = true

                Emblem {
                    size: root.width
                    iconName: root.positive ? "thumb-up" : root.negative ? "thumb-down" : "handcuffs"
                    tone: root.positive ? Theme.green : root.negative ? Theme.red : Theme.blue
                }
            }
        }
    }
}
