import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property RankedMatchRoomController model

    Panel {
        objectName: "room"
        manager: root.model
        title: root.model.friendly ? "لابی دوستانه" : "بازی امتیازی"
        iconName: root.model.friendly ? "round-table" : "revolver"
        tint: root.model.friendly ? Theme.felt : Theme.velvet

        header: [
            RichLabel {
                height: Theme.touch
                markup: root.model.scenario
                wrapMode: Text.NoWrap
                size: Theme.fontLarge
                bold: true
            },
            Card {
                width: 210
                height: Theme.touch
                radius: height / 2
                sunken: true

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "users"; size: 44 }
                    Title { text: root.model.roster.counter; size: Theme.fontLarge }
                }
            },
            IconButton {
                objectName: "room.minimize"
                iconName: "down"
                interactable: !root.model.locked
                onClicked: root.model.Minimize()
            }
        ]

        LineUp {
            id: lineUp

            width: parent.width
            room: root.model
        }

        RoomFooter {
            anchors { bottom: parent.bottom; bottomMargin: -20 }
            width: parent.width
            room: root.model
        }

        // Beside the back step, where no seat stands: over the middle it would hide the player's own figure.
        RoomCountdownView {
            x: lineUp.x + 170 - width / 2
            y: lineUp.y + 160 - height / 2
            scale: 0.72
            model: root.model.countdown
        }
    }

    Popup {
        id: leave

        objectName: "room.leave"
        manager: root.model.leavePopup
        title: root.model.friendly ? "ترک لابی" : "ترک اتاق"
        boxWidth: 900

        Emblem { Layout.alignment: Qt.AlignHCenter; iconName: "exit-door"; tone: Theme.red; size: 170 }

        Label {
            Layout.fillWidth: true
            text: root.model.lobby.creator ? "با خروج شما لابی برای همه بسته می‌شود. خارج می‌شوید؟"
                                           : "جای شما به بازیکن دیگری می‌رسد. خارج می‌شوید؟"
            wrapMode: Text.Wrap
            centered: true
        }

        RowLayout {
            spacing: Theme.gap

            Button {
                Layout.fillWidth: true
                objectName: "room.leave.stay"
                text: "می‌مانم"
                tone: Theme.green
                onClicked: leave.dismiss()
            }

            Button {
                Layout.fillWidth: true
                objectName: "room.leave.confirm"
                text: "خروج"
                tone: Theme.red
                onClicked: root.model.LeaveRoom()
            }
        }
    }

    Popup {
        objectName: "room.info"
        manager: root.model.lobby.infoPopup
        title: "اطلاعات لابی"
        tone: Theme.felt
        boxWidth: 900

        Card {
            Layout.fillWidth: true
            implicitHeight: rules.height + 2 * Theme.gap
            sunken: true

            Icon {
                anchors { right: parent.right; margins: Theme.gap; top: parent.top }
                name: "scroll-unfurled"
                size: 200
                opacity: 0.12
            }

            RichLabel {
                id: rules

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gapLarge
                markup: root.model.lobby.info
                lineHeight: 1.15
            }
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            objectName: "room.info.copy"
            text: "کپی شناسه لابی"
            iconName: "copy"
            onClicked: root.model.lobby.CopyLobbyTag()
        }
    }
}
