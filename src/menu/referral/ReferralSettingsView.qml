pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property ReferralSettings model

    objectName: "referralSettings"
    manager: model
    title: "دعوت از دوستان"
    tone: Theme.purple
    boxWidth: 1500

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Repeater {
            model: [root.model.textTotalReferral, root.model.textReceivedCount, root.model.textReferralCode]

            Card {
                id: figure

                required property var modelData

                Layout.fillWidth: true
                implicitHeight: 140
                sunken: true

                RichLabel {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                    centered: true
                    markup: figure.modelData
                }
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button {
            objectName: "referralSettings.share"
            text: "اشتراک گذاری"
            iconName: "conversation"
            onClicked: root.model.ShareReferral()
        }
        Button {
            objectName: "referralSettings.copy"
            text: "کپی کد"
            tone: Theme.plum
            onClicked: root.model.CopyReferral()
        }
        Button {
            objectName: "referralSettings.enterCode"
            visible: root.model.canEnterCode
            text: "ثبت کد معرف"
            tone: Theme.green
            onClicked: root.model.EnterCode()
        }
    }

    RichLabel {
        Layout.fillWidth: true
        markup: root.model.textReferralDetails
    }

    Repeater {
        model: [
            { title: "جایزه دعوت از هر بازیکن :", rewards: root.model.inviterRewards },
            { title: "جایزه بازیکن دعوت شده :", rewards: root.model.invitedRewards }
        ]

        RowLayout {
            id: list

            required property var modelData

            Layout.fillWidth: true
            visible: modelData.rewards.length > 0
            spacing: Theme.gapSmall

            Label {
                Layout.preferredWidth: 360
                text: list.modelData.title
                color: Theme.textMuted
            }
            Repeater {
                model: list.modelData.rewards

                Row {
                    id: tile

                    required property int index
                    required property var modelData

                    spacing: Theme.gapSmall

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.index > 0
                        text: "+"
                        size: Theme.fontTitle
                        bold: true
                    }
                    RewardItem {
                        reward: tile.modelData
                        size: 130
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
