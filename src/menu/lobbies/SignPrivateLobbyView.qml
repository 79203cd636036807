import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property SignPrivateLobby model

    objectName: "lobbyPassword"
    manager: model
    title: "لابی خصوصی"
    boxWidth: 860

    Emblem { Layout.alignment: Qt.AlignHCenter; iconName: "lock"; size: 150 }

    Label {
        Layout.fillWidth: true
        text: "برای ورود به لابی \u2068" + Kit.Bounded(root.model.creator) + "\u2069 رمز عبور آن را وارد کنید"
        wrapMode: Text.Wrap
        centered: true
    }

    Input {
        Layout.alignment: Qt.AlignHCenter
        objectName: "lobbyPassword.input"
        text: root.model.password
        placeholderText: "رمز عبور"
        iconName: "lock"
        filter: InputFilter.Digits
        echoMode: TextInput.Password
        passwordCharacter: "●"
        onTextEdited: root.model.password = text
        onAccepted: root.model.ConfirmAction()
        Component.onCompleted: forceActiveFocus()
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 360
        objectName: "lobbyPassword.confirm"
        text: "ورود به لابی"
        onClicked: root.model.ConfirmAction()
    }
}
