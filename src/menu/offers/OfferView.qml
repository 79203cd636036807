pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property OfferManager model

    objectName: "offer"
    manager: model
    title: "پیشنهاد ویژه"
    tone: Theme.red
    boxWidth: 1100

    RichLabel {
        Layout.fillWidth: true
        markup: root.model.title
        size: Theme.fontLarge
        bold: true
        centered: true
        color: Theme.gold
    }
    RichLabel {
        Layout.fillWidth: true
        visible: !root.model.subTitle.empty
        markup: root.model.subTitle
        centered: true
        color: Theme.textMuted
    }
    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 640
        Layout.preferredHeight: 300
        visible: root.model.picture !== ""
        address: root.model.picture
        fillMode: Image.PreserveAspectFit
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapLarge

        Repeater {
            model: root.model.rewards

            RewardItem {
                required property var modelData

                reward: modelData
                size: 170
            }
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: root.model.timer !== ""
        spacing: Theme.gapSmall

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "hourglass"
            size: 44
        }
        Label {
            objectName: "offer.timer"
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2066" + root.model.timer + "\u2069"
            size: Theme.fontLarge
            bold: true
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapLarge

        Button {
            objectName: "offer.skip"
            Layout.minimumWidth: 300
            text: "بعدا"
            tone: Theme.grey
            interactable: !root.model.busy
            onClicked: root.model.Skip()
        }
        PriceButton {
            objectName: "offer.buy"
            visible: root.model.priced
            text: root.model.buyText.text
            price: root.model.price
            currency: root.model.currency
            look: root.model.buyable ? PriceButton.Normal : PriceButton.Disabled
            interactable: root.model.buyable
            onClicked: root.model.Buy()
        }
    }
}
