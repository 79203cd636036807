import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property ExitPopup model

    objectName: "exit"
    manager: model
    title: "خروج از بازی"
    boxWidth: 900

    Emblem { Layout.alignment: Qt.AlignHCenter; iconName: "exit-door"; tone: Theme.red; size: 170 }

    Label {
        Layout.fillWidth: true
        text: "می‌خواهید از بازی خارج شوید؟"
        size: Theme.fontLarge
        centered: true
    }

    RowLayout {
        spacing: Theme.gap

        Button {
            Layout.fillWidth: true
            objectName: "exit.stay"
            text: "می‌مانم"
            tone: Theme.green
            onClicked: root.dismiss()
        }

        Button {
            Layout.fillWidth: true
            objectName: "exit.quit"
            text: "خروج"
            tone: Theme.red
            onClicked: root.model.ExitGame()
        }
    }
}
