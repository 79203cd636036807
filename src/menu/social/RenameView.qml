import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The own page's rename form: a Latin name of 3 to 10 letters, free once and for gems after.
Popup {
    id: root

    required property RenameController model

    objectName: "rename"
    manager: model
    title: "تغییر نام"
    tone: Theme.purple
    boxWidth: 900

    Label {
        Layout.fillWidth: true
        centered: true
        wrapMode: Text.Wrap
        text: "نام تازه‌ات را با حروف لاتین و عدد بنویس، از ۳ تا ۱۰ حرف"
    }
    Input {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 620
        objectName: "rename.input"
        iconName: "id-card"
        placeholderText: root.model.placeholder
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: root.model.entry.maximum
        text: root.model.entry.text
        onTextEdited: root.model.entry.text = text
        onAccepted: root.model.button.Click()
    }
    BuyButton {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 420
        objectName: "rename.submit"
        model: root.model.button
        interactable: !root.model.busy
    }
}
