import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// A player's profile at the table.
Popup {
    id: root

    required property PlayerInfoPanelInGame model

    objectName: "profile"
    manager: model
    title: model.figures.isSelf ? "پروفایل شما" : "پروفایل بازیکن"
    boxWidth: 1600
    tone: Theme.purple

    ProfileSheet { figures: root.model.figures }

    Divider { Layout.fillWidth: true; visible: actions.visible }

    Row {
        id: actions

        Layout.alignment: Qt.AlignHCenter
        visible: !root.model.figures.isSelf
        spacing: Theme.gap

        BuyButton {
            objectName: "profile.friend"
            width: 380
            model: root.model.relations.btnAddFriend
            interactable: !root.model.relations.friendWaiting
        }

        BuyButton {
            objectName: "profile.block"
            width: 380
            model: root.model.relations.btnBlock
            interactable: !root.model.relations.blockWaiting
        }

        Button {
            objectName: "profile.report"
            width: 380
            text: "گزارش تخلف"
            size: Theme.fontBody
            iconName: "warning"
            tone: Theme.red
            interactable: !root.model.reportPanel.shown
            onClicked: root.model.OpenReport()
        }
    }
}
