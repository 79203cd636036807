import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property RedeemCode model

    objectName: "redeemCode"
    manager: model
    title: "کد هدیه"
    tone: Theme.green
    boxWidth: 900

    Emblem {
        Layout.alignment: Qt.AlignHCenter
        iconName: "present"
        size: 170
    }
    Label {
        Layout.fillWidth: true
        centered: true
        text: "کد هدیه‌ای را که گرفته‌ای وارد کن تا جایزه‌اش را بگیری"
        wrapMode: Text.Wrap
    }
    Input {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 620
        objectName: "redeemCode.input"
        placeholderText: "کد هدیه"
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: 32
        text: root.model.code
        onTextEdited: root.model.code = text
        onAccepted: root.model.ConfirmAction()
    }
    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 420
        objectName: "redeemCode.confirm"
        text: "ثبت کد"
        interactable: !root.model.pending
        onClicked: root.model.ConfirmAction()
    }
}
