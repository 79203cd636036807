import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// Asks a player who has died whether to stay and watch.
Popup {
    id: root

    required property DeathView model

    objectName: "deadPopup"
    open: model.popupShown
    closable: false
    title: "از بازی خارج شدی"

    Emblem {
        Layout.alignment: Qt.AlignHCenter
        iconName: "death-skull"
        tone: Theme.grey
        size: 190
    }

    Label {
        Layout.fillWidth: true
        text: "می‌تونی بمونی و ادامه بازی رو تماشا کنی، یا میز رو ترک کنی."
        centered: true
        wrapMode: Text.Wrap
    }

    Divider { Layout.fillWidth: true }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapLarge

        Button {
            objectName: "deadPopup.watch"
            Layout.preferredWidth: 380
            text: "تماشای بازی"
            iconName: "eye"
            onClicked: root.model.AcceptWatchingContinueGame()
        }

        Button {
            objectName: "deadPopup.exit"
            Layout.preferredWidth: 380
            text: "ترک میز"
            iconName: "exit-door"
            tone: Theme.red
            onClicked: root.model.ExitGameLikeLoser()
        }
    }
}
