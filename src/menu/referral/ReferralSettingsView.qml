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

        // What both sides win, floating: up in three seconds, bobbing for twelve, back in two, and the same way back.
        Item {
            Layout.preferredWidth: 170
            Layout.preferredHeight: 160

            Picture {
                id: floater

                objectName: "referralSettings.picture"
                property real lift: 5.46

                width: parent.width
                height: parent.height
                y: -lift
                address: "Rewards/Icon/LegendaryTreasure"
            }

            SequentialAnimation {
                running: root.visible
                loops: Animation.Infinite

                NumberAnimation { target: floater; property: "lift"; from: 5.46; to: 20; duration: Theme.paced(3000); easing.type: Easing.OutBack }
                SequentialAnimation {
                    loops: 2
                    NumberAnimation { target: floater; property: "lift"; to: 9; duration: Theme.paced(3000) }
                    NumberAnimation { target: floater; property: "lift"; to: 20; duration: Theme.paced(3000) }
                }
                NumberAnimation { target: floater; property: "lift"; to: 5.46; duration: Theme.paced(2000); easing.type: Easing.OutBack }
                NumberAnimation { target: floater; property: "lift"; to: 20; duration: Theme.paced(2000); easing.type: Easing.InBack }
                SequentialAnimation {
                    loops: 2
                    NumberAnimation { target: floater; property: "lift"; to: 9; duration: Theme.paced(3000) }
                    NumberAnimation { target: floater; property: "lift"; to: 20; duration: Theme.paced(3000) }
                }
                NumberAnimation { target: floater; property: "lift"; to: 5.46; duration: Theme.paced(3000); easing.type: Easing.InBack }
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
            { title: "جایزه دعوت از هر بازیکن :", rewards: root.model.inviterRewards, inviter: true },
            { title: "جایزه بازیکن دعوت شده :", rewards: root.model.invitedRewards, inviter: false }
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

                // One by one, each with the plus before it.
                Row {
                    id: tile

                    required property int index
                    required property var modelData
                    readonly property bool shown: index < root.model.tilesShown

                    objectName: "referralSettings." + (list.modelData.inviter ? "inviter" : "invited") + "." + index
                    spacing: Theme.gapSmall
                    opacity: shown ? 1 : 0
                    scale: shown ? 1 : 0.6

                    Behavior on opacity { NumberAnimation { duration: Theme.normal } }
                    Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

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
