import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Popup {
    id: root

    required property ErrorPopup model

    objectName: "errorPopup"
    manager: model
    title: model.title
    boxWidth: 1080

    RichLabel {
        Layout.fillWidth: true
        Layout.minimumHeight: 150
        markup: root.model.details
        size: Theme.fontBody + 2
        centered: true
    }

    Divider { Layout.fillWidth: true }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 360
        objectName: "errorPopup.confirm"
        text: root.model.buttonText
        onClicked: root.model.Confirm()
    }
}
