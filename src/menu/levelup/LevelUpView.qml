pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property LevelUp model

    objectName: "levelUp"
    manager: model
    title: "سطح جدید"
    iconName: "star"
    tint: Theme.purple
    closable: false

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: proceed.top }
        spacing: Theme.gapLarge

        Item {
            id: badge

            Layout.fillWidth: true
            Layout.preferredHeight: 280

            Rays {
                anchors.centerIn: parent
                width: 620
                height: width
                opacity: root.model.reached ? 0.9 : 0.3

                Behavior on opacity { NumberAnimation { duration: Theme.paced(600) } }
            }
            // The badge: the old number fades out, the new one lands with a burst of stars and the badge shakes.
            Item {
                id: emblem

                property real shake: 0
                readonly property bool reached: root.model.reached

                onReachedChanged: {
                    if (reached)
                        stars.play()
                }
                anchors.fill: parent
                transform: Translate {
                    // Ten pixels at first, dying away, thirty swings in the second.
                    x: 10 * (1 - emblem.shake) * Math.sin(emblem.shake * 30 * Math.PI)
                    y: 6 * (1 - emblem.shake) * Math.sin(emblem.shake * 23 * Math.PI)
                }

                LevelBadge {
                    anchors.centerIn: parent
                    size: 260
                    level: root.model.oldLevel
                    opacity: root.model.fading ? 0 : 1
                    visible: !root.model.reached

                    Behavior on opacity {
                        id: fadingOut

                        NumberAnimation { duration: fadingOut.targetValue === 0 ? Theme.paced(3000) : 0 }
                    }
                }
                LevelBadge {
                    objectName: "levelUp.level"
                    anchors.centerIn: parent
                    size: 260
                    level: root.model.newLevel
                    visible: root.model.reached
                    scale: root.model.reached ? 1 : 4

                    Behavior on scale {
                        id: landing

                        NumberAnimation { duration: landing.targetValue === 1 ? Theme.paced(200) : 0; easing.type: Easing.InOutBack }
                    }
                }
                Sparkles {
                    id: stars

                    anchors.centerIn: parent
                    width: 160
                    height: 160
                    reach: 300
                }
                NumberAnimation {
                    target: emblem
                    property: "shake"
                    from: 0
                    to: 1
                    duration: Theme.paced(1000)
                    running: root.model.shaking
                    onStopped: emblem.shake = 0
                }
            }
        }

        Title {
            Layout.alignment: Qt.AlignHCenter
            text: "تبریک! به سطح " + "\u2066" + root.model.newLevel + "\u2069" + " رسیدی"
            opacity: root.model.reached ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.paced(400) } }
        }

        Row {
            id: row

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge
            onXChanged: root.model.origin = row.mapToItem(root, row.width / 2, row.height / 2)

            Repeater {
                model: root.model.rewards

                RewardItem {
                    required property var modelData
                    required property int index

                    reward: modelData
                    size: 200
                    shown: index < root.model.shownCount
                }
            }
        }

        RichLabel {
            Layout.fillWidth: true
            markup: root.model.maxLifeText
            centered: true
            size: Theme.fontLarge
            color: Theme.green
            opacity: root.model.maxLifeText.empty ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: Theme.paced(3000); easing.type: Easing.OutQuad } }
        }

        Item { Layout.fillHeight: true }
    }

    Button {
        id: proceed

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        objectName: "levelUp.continue"
        text: "ادامه"
        glowing: true
        interactable: root.model.continuable
        onClicked: root.model.Continue()
    }
}
