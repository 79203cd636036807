import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The player's own page: his figures, and what only he may do with his account.
Popup {
    id: root

    required property OwnSummary model

    objectName: "ownSummary"
    manager: model
    title: "حساب من"
    boxWidth: 1600
    tone: Theme.purple

    ProfileSheet {
        figures: root.model.figures
        framed: true
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button {
            objectName: "ownSummary.giftCode"
            text: "کد هدیه"
            iconName: "present"
            tone: Theme.green
            onClicked: root.model.OpenGiftCode()
        }
        Button {
            objectName: "ownSummary.profile"
            visible: root.model.hasProfile
            text: "پروفایل عمومی"
            iconName: "id-card"
            tone: Theme.plum
            onClicked: root.model.OpenProfile()
        }
    }
}
