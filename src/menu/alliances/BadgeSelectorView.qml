pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The badges of the catalogue; the current one first.
Popup {
    id: root

    required property BadgeSelector model

    objectName: "badges"
    manager: model
    title: "انتخاب نشان اتحاد"
    tone: Theme.blue
    boxWidth: 1400

    GridView {
        id: grid

        Layout.fillWidth: true
        Layout.preferredHeight: 560
        clip: true
        // The grid fades in once it is filled.
        opacity: 0
        Component.onCompleted: fadeIn.start()
        cellWidth: width / 6
        cellHeight: 250
        model: root.model.cells

        delegate: ButtonBase {
            id: cell

            required property var card

            objectName: "badges." + card.name
            width: grid.cellWidth
            height: grid.cellHeight
            onClicked: root.model.Select(card.name)

            contentItem: Card {
                anchors.margins: 8
                highlighted: root.model.focused === cell.card.name

                AllianceBadge {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
                    size: 150
                    source: cell.card.picture
                }
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    visible: cell.card.free
                    text: "رایگان"
                    size: Theme.fontSmall
                    color: Theme.success
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                    spacing: 6
                    visible: cell.card.paid

                    CurrencyIcon { size: 40; currency: cell.card.currency }
                    Label { text: cell.card.price; color: cell.card.coins ? "#FFC152" : Theme.moon; bold: true }
                }
            }
        }
    }

    NumberAnimation { id: fadeIn; target: grid; property: "opacity"; to: 1; duration: Theme.paced(500) }

    Button {
        Layout.alignment: Qt.AlignHCenter
        objectName: "badges.confirm"
        implicitWidth: 420
        text: "تایید"
        iconName: "check"
        interactable: !root.model.busy
        onClicked: root.model.Confirm()
    }
}
