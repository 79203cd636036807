pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// The four orders for one player; those that make no sense for him are dimmed.
Popup {
    id: root

    required property RefereeUserPanelCtr model
    readonly property var possible: Array.from(model.possible)

    component Order: ChoiceTile {
        required property string word

        Layout.fillWidth: true
        objectName: "refereeOrders." + word
        implicitHeight: 120
        interactable: root.possible.includes(word)
        opacity: interactable ? 1 : 0.3
        picked: root.model.chosen === word
        onClicked: root.model.Choose(word)
    }

    objectName: "refereeOrders"
    manager: model
    title: "مدیریت بازیکن"
    boxWidth: 1060
    tone: Theme.blue

    RefereePlayerRow {
        Layout.fillWidth: true
        implicitHeight: 136
        player: root.model.player
        size: Theme.fontLarge
    }

    Divider { Layout.fillWidth: true }

    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Order { word: "OpenPlayerMic"; text: "باز کردن میکروفون"; iconName: "mic"; tone: Theme.green }
        Order { word: "ClosePlayerMic"; text: "بستن میکروفون"; iconName: "mic-off"; tone: Theme.blue }
        Order { word: "KillPlayer"; text: "کشتن بازیکن"; iconName: "death-skull"; tone: Theme.red }
        Order { word: "RevivePlayer"; text: "زنده کردن بازیکن"; iconName: "angel-wings"; tone: Theme.green }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapSmall
        objectName: "refereeOrders.confirm"
        implicitWidth: 400
        text: "اجرای دستور"
        iconName: "gavel"
        onClicked: root.model.ConfirmButton()
    }
}
