import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// Anyone's profile in the menu: the same sheet as at the table, with the ways to befriend, block and report.
Popup {
    id: root

    required property PlayerInfoController model

    objectName: "profile"
    manager: model
    title: model.figures.isSelf ? "پروفایل شما" : "پروفایل بازیکن"
    boxWidth: 1600
    tone: Theme.purple

    ProfileSheet { figures: root.model.figures }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Button {
            objectName: "profile.copyName"
            text: "کپی نام"
            iconName: "id-card"
            tone: Theme.plum
            size: Theme.fontSmall
            onClicked: root.model.ActionCopyUname()
        }

        Button {
            objectName: "profile.copyTag"
            text: "کپی شناسه"
            iconName: "id-card"
            tone: Theme.plum
            size: Theme.fontSmall
            onClicked: root.model.ActionCopyUserTag()
        }

        Button {
            objectName: "profile.rename"
            visible: root.model.figures.isSelf
            text: "تغییر نام"
            iconName: "scroll-unfurled"
            tone: Theme.plum
            size: Theme.fontSmall
            onClicked: root.model.OpenRename()
        }

        Button {
            objectName: "profile.avatars"
            visible: root.model.figures.isSelf
            interactable: root.model.avatarsAvailable
            text: "تغییر عکس"
            iconName: "photo-camera"
            tone: Theme.plum
            size: Theme.fontSmall
            onClicked: root.model.OpenAvatars()
        }
    }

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
            interactable: !root.model.reporting
            onClicked: root.model.OpenReport()
        }
    }
}
