pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property PopupLobbyLeader model

    objectName: "leader"
    manager: model
    title: "مدیریت لابی"
    tone: Theme.purple
    boxWidth: 1360

    RichLabel { Layout.fillWidth: true; markup: root.model.title; centered: true }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: root.model.entries

            ButtonBase {
                id: entry

                required property int index
                required property var modelData

                objectName: "leader." + modelData.word
                width: 228
                height: 240
                text: modelData.caption
                interactable: modelData.offered
                opacity: interactable ? 1 : 0.3
                checked: index === root.model.selected
                onClicked: root.model.Select(index)

                Card { anchors.fill: parent; sunken: !entry.checked; highlighted: entry.checked }

                Icon {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: 30 }
                    name: entry.modelData.icon
                    size: 112
                    color: entry.checked ? Theme.gold : Theme.textMuted
                }

                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 26 }
                    text: entry.text
                    size: Theme.fontSmall
                    bold: true
                    centered: true
                    color: entry.checked ? Theme.gold : Theme.text
                }
            }
        }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapSmall
        Layout.preferredWidth: 400
        objectName: "leader.confirm"
        text: "تایید"
        interactable: root.model.selected >= 0
        onClicked: root.model.ConfirmAction()
    }
}
