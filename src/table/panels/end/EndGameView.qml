pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The end screen: the badge on one side, and on the other what the game has brought.
Item {
    id: root

    required property EndGamePanel model
    readonly property int stage: model.stage

    objectName: "endGame"

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.paced(2000) }

    InputShield {}
    Backdrop { asynchronous: true }

    Glow {
        anchors.centerIn: badge
        width: 1900
        height: width
        color: root.model.winner ? Theme.red : Theme.blue
        opacity: root.stage === EndGamePanel.Empty ? 0 : 0.45

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }

    ResultBadge {
        id: badge

        anchors { centerIn: parent; horizontalCenterOffset: root.stage >= EndGamePanel.Boxes ? -465 : 0 }
        winner: root.model.winner
        stage: root.stage

        Behavior on anchors.horizontalCenterOffset { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad } }
    }

    Column {
        anchors { left: parent.horizontalCenter; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 860
        spacing: Theme.gapLarge - 8

        Pop {
            width: parent.width
            height: root.model.cleanSheet ? 104 : 0
            shown: root.model.cleanSheet && root.stage >= EndGamePanel.CleanSheet
            duration: Theme.paced(1000)
            // Keeps its room while it waits.
            visible: root.model.cleanSheet

            Card { anchors.fill: parent; tone: root.model.winner ? Theme.felt : Theme.velvet }

            Row {
                anchors.centerIn: parent
                spacing: Theme.gapSmall + 4

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "checked-shield"; size: 64 }
                Title { anchors.verticalCenter: parent.verticalCenter; text: "کلین شیت!"; size: Theme.fontLarge }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.winner ? "برد بدون تلفات، پاداش دو برابر"
                        : root.model.trophiesAtStake ? "دو برابر کاپ از دست دادی" : "حریف بدون تلفات برد"
                }
            }
        }

        Row {
            spacing: Theme.gapLarge

            ResultBox {
                objectName: "endGame.xp"
                counter: root.model.xp
                stage: root.stage
                currency: "Xp"
                caption: "تجربه"
                doubled: root.model.xpDoubled
                offset: 40
            }

            ResultBox {
                objectName: "endGame.trophy"
                counter: root.model.trophy
                stage: root.stage
                currency: "Trophy"
                caption: "کاپ"
                doubled: root.model.trophyDoubled
                offset: -40
            }
        }

        Frame {
            id: prizes

            readonly property int count: root.model.rewards.length

            width: parent.width
            height: count > 0 ? 360 : 150
            visible: count > 0 || root.model.winner || root.model.leaver
            opacity: root.model.rewardTitleShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.slow } }

            Title {
                width: parent.width
                height: prizes.count > 0 ? 100 : parent.height
                text: prizes.count > 0 ? "جایزه‌های شما"
                    : root.model.leaver ? "بازی رو ترک کردی و جایزه‌ای نمی‌گیری" : "این بازی جایزه دیگه‌ای نداشت"
                size: Theme.fontLarge
            }

            Row {
                anchors { centerIn: parent; verticalCenterOffset: 38 }
                spacing: Theme.gap

                Repeater {
                    model: root.model.rewards

                    RewardItem {
                        required property int index
                        required property var modelData

                        reward: modelData
                        size: Math.min(176, (prizes.width - 2 * Theme.gap) / Math.max(1, prizes.count) - Theme.gap)
                        shown: index < root.model.rewardsShown
                        popFrom: 2
                        fades: false
                    }
                }
            }
        }

        Button {
            objectName: "endGame.back"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            text: "بازگشت به منو"
            glowing: true
            enabled: root.stage === EndGamePanel.Back
            opacity: enabled ? 1 : 0
            onClicked: root.model.BackToMenu()

            // Under a row of rewards it comes in more slowly.
            Behavior on opacity { NumberAnimation { duration: root.model.rewardTitleShown && !root.model.leaver ? Theme.paced(1000) : Theme.slow } }
        }
    }
}
