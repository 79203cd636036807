import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property ReferralPanel model

    objectName: "referral"
    manager: model
    title: "کد معرف"
    tone: Theme.green
    boxWidth: 1000

    Emblem {
        Layout.alignment: Qt.AlignHCenter
        iconName: "conversation"
        size: 150
    }
    RichLabel {
        Layout.fillWidth: true
        centered: true
        markup: root.model.details
    }
    Input {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 620
        objectName: "referral.input"
        placeholderText: "کد دعوت"
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: 20
        text: root.model.code
        onTextEdited: root.model.code = text
        onAccepted: root.model.ConfirmAction()
    }
    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 420
        objectName: "referral.confirm"
        text: "ثبت کد"
        interactable: !root.model.pending
        onClicked: root.model.ConfirmAction()
    }
}
