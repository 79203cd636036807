pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// On the felt: a lamp for each request to end the chaos talk.
Item {
    id: root

    required property EndTalkingChaosBoard model
    property bool completed: false

    Component.onCompleted: completed = true

    Pop {
        objectName: "chaosLamps"
        anchors.horizontalCenter: parent.horizontalCenter
        // Clear of the band where the table's toasts rest.
        y: 690
        width: 500
        height: 190
        shown: root.model.open && root.completed
        outEasing: Easing.InOutBack

        Frame { anchors.fill: parent }

        Title {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.gap - 4 }
            text: "درخواست پایان صحبت"
            size: Theme.fontBody
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gap + 4 }
            spacing: Theme.gapLarge

            Repeater {
                model: root.model.lampCount

                Emblem {
                    id: lamp

                    required property int index
                    readonly property bool swelling: root.model.lighting && index === root.model.lit

                    size: 84
                    glowing: index < root.model.lit
                    tone: glowing ? Theme.success : Theme.grey
                    iconName: glowing ? "check" : ""
                    scale: swelling ? 1.3 : 1

                    // It draws back before it swells, and lights as it springs back.
                    Behavior on scale {
                        id: swell

                        NumberAnimation { duration: Theme.slow; easing.type: swell.targetValue > 1 ? Easing.InOutBack : Easing.OutBack }
                    }
                }
            }
        }
    }
}
