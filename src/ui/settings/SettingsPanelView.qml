pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Popup {
    id: root

    required property SettingsPanel model

    objectName: "settings"
    manager: model
    title: "تنظیمات"
    boxWidth: 900

    Button {
        Layout.fillWidth: true
        objectName: "settings.system"
        text: "تنظیمات سیستم"
        iconName: "speaker"
        tone: Theme.plum
        onClicked: root.model.OpenSystemSettings()
    }

    Repeater {
        model: root.model.rows

        Button {
            required property var modelData

            Layout.fillWidth: true
            objectName: "settings." + modelData.name
            text: modelData.text
            iconName: modelData.icon
            tone: Theme.plum
            onClicked: root.model.OpenRow(modelData.name)
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
        spacing: Theme.gap * 2

        IconButton {
            objectName: "settings.support"
            iconName: "help"
            text: "پشتیبانی"
            onClicked: root.model.SupportButton()
        }
        IconButton {
            objectName: "settings.language"
            iconName: "world"
            text: "زبان"
            onClicked: root.model.LanguageButton()
        }
        IconButton {
            objectName: "settings.instagram"
            visible: root.model.hasInstagram
            iconName: "photo-camera"
            text: "اینستاگرام"
            onClicked: root.model.OpenInstagram()
        }
        IconButton {
            objectName: "settings.telegram"
            visible: root.model.hasTelegram
            iconName: "paper-plane"
            text: "تلگرام"
            onClicked: root.model.OpenTelegram()
        }
    }

    ButtonBase {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: version.implicitWidth + 2 * Theme.gap
        implicitHeight: Theme.touch
        objectName: "settings.version"
        onClicked: root.model.ADButtonAction()

        Label {
            id: version

            anchors.centerIn: parent
            text: "\u2066" + root.model.version + "\u2069"
            color: Theme.textFaint
        }
    }
}
