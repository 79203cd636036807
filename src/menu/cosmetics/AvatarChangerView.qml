pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The built-in pictures with their prices, the chosen one previewed in the player's frame.
Popup {
    id: root

    required property AvatarChanger model
    readonly property bool loaded: !model.loading

    // The preview sparkles as it is built, and the button fades in after it.
    onLoadedChanged: {
        if (loaded) {
            stars.play()
            buttonEntrance.restart()
        } else {
            buttonEntrance.stop()
            buy.opacity = 0
        }
    }
    Component.onCompleted: {
        if (loaded)
            buy.opacity = 1
    }

    objectName: "avatars"
    manager: model
    title: "عکس پروفایل"
    tone: Theme.purple
    // Wider and taller than the profile page beneath, so that its close button lies under this box rather than
    // beside this one's.
    boxWidth: 1760

    NumberAnimation {
        id: buttonEntrance

        target: buy
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.paced(1000)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapLarge

        // As wide whatever the button says, so that the grid beside it stays where it is.
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: false
            Layout.preferredWidth: 440
            spacing: Theme.gap

            Avatar {
                objectName: "avatars.preview"
                Layout.alignment: Qt.AlignHCenter
                picture: root.model.preview
                frame: root.model.frame
                size: 320

                Sparkles {
                    id: stars

                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    reach: 260
                }
            }
            BuyButton {
                id: buy

                objectName: "avatars.buy"
                opacity: 0
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 440
                model: root.model.button
                interactable: !root.model.busy && !root.model.loading
            }
        }

        GridPane {
            id: grid

            objectName: "avatars.grid"
            Layout.fillWidth: true
            // Short of three whole rows, which shows that it scrolls: a box any taller would reach up under the
            // counters, which come down over it as a picture is bought.
            Layout.preferredHeight: 660
            loading: root.model.loading
            emptyText: "عکسی برای انتخاب نیست"
            emptyIcon: "photo-camera"
            model: root.model.cells
            cellWidth: 200
            cellHeight: 230

            delegate: ButtonBase {
                id: cell

                required property var modelData

                objectName: "avatars.cell." + modelData.name
                width: grid.cellWidth
                height: grid.cellHeight
                readonly property bool picked: modelData.name === root.model.selected
                readonly property bool worn: modelData.name === root.model.worn
                onClicked: root.model.OnSelectAvatar(cell.modelData.name)

                contentItem: Item {
                    Card {
                        anchors { fill: parent; margins: 6 }
                        sunken: true
                    }
                    // The highlight passes from the cell left to the one chosen as both fade.
                    RoundRect {
                        anchors { fill: parent; margins: 6 }
                        radius: Theme.radius
                        color: Theme.alpha(Theme.gold, 0.1)
                        border { width: 3; color: Theme.gold }
                        opacity: cell.picked ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: Theme.paced(500) } }
                    }
                    Avatar {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
                        picture: cell.modelData.name + ",null"
                        size: 150
                    }
                    Row {
                        objectName: cell.objectName + ".price"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                        visible: !cell.worn
                        spacing: 6
                        CurrencyIcon { currency: cell.modelData.currency; size: 34 }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.modelData.cost
                            size: Theme.fontSmall
                            bold: true
                        }
                    }
                    Label {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                        visible: cell.worn
                        text: "فعال"
                        size: Theme.fontSmall
                        bold: true
                        color: Theme.success
                    }
                }
            }
        }
    }
}
