pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property SettingsPanel model
    readonly property UIController hub: model.hub

    objectName: "settings"
    manager: model
    title: "تنظیمات"
    boxWidth: 900

    Repeater {
        model: [
            { name: "system", text: "تنظیمات سیستم", icon: "speaker", screen: MenuScreen.SystemSettings },
            { name: "account", text: "حساب کاربری", icon: "id-card", screen: MenuScreen.AccountSettings },
            { name: "giftCode", text: "کد هدیه", icon: "present", screen: MenuScreen.GiftCode },
            { name: "referral", text: "دعوت از دوستان", icon: "conversation", screen: MenuScreen.ReferralSettings }
        ]

        Button {
            required property var modelData

            Layout.fillWidth: true
            objectName: "settings." + modelData.name
            text: modelData.text
            iconName: modelData.icon
            tone: Theme.plum
            visible: root.hub.registered[modelData.screen] ?? false
            onClicked: root.hub.Open(modelData.screen)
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
