import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// A lobby in the list: who hosts it, how full it is and whom it admits.
CardCell {
    id: root

    required property PanelFriendlyLobby panel
    // A FriendlyLobbyItem.
    required property var card
    readonly property var lobby: card.lobby
    readonly property bool full: lobby.CurrentCapacity >= lobby.MaxCapacity

    objectName: "lobby." + lobby.LobbyTag
    shown: !panel.loading
    staggered: 11

    Avatar {
        id: host

        anchors { left: parent.left; top: parent.top; margins: 20 }
        picture: root.lobby.CreatorData.Profile
        frame: root.lobby.CreatorData.AvatarFrame
        level: root.lobby.CreatorData.Level
        size: 150
    }

    Column {
        anchors { left: host.right; leftMargin: 32; right: join.left; rightMargin: Theme.gapSmall; top: parent.top; topMargin: 12 }
        spacing: -4

        Label { width: parent.width; text: root.lobby.CreatorData.UserName; size: Theme.fontLarge - 2; bold: true }
        Label { width: parent.width; text: root.lobby.LobbyScenario; size: Theme.fontSmall + 2; color: Theme.gold }

        Row {
            anchors.left: parent.left
            topPadding: Theme.gapSmall
            spacing: Theme.gapSmall

            Chip {
                text: root.lobby.CurrentCapacity + "/" + root.lobby.MaxCapacity
                iconName: "users"
                tone: root.full ? Theme.danger : Theme.success
            }

            Chip { text: root.lobby.RefereeCapacity + "/2"; iconName: "whistle"; tone: Theme.moon }
        }
    }

    Button {
        id: join

        objectName: "join"
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: host.verticalCenter }
        text: "ورود"
        iconName: root.card.locked ? "lock" : ""
        tone: root.card.locked ? Theme.purple : Theme.green
        onClicked: root.panel.Join(root.lobby.RoomId)
    }

    RoundRect {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: 66
        radius: Theme.radius - 6
        color: Theme.alpha(Theme.night, 0.6)

        RowLayout {
            anchors { fill: parent; leftMargin: 20 }
            spacing: Theme.gapLarge

            RichLabel {
                visible: !markup.empty
                markup: root.card.ageRange
                size: Theme.fontSmall - 2
                wrapMode: Text.NoWrap
            }

            RichLabel {
                visible: !markup.empty
                markup: root.card.minLevel
                size: Theme.fontSmall - 2
                wrapMode: Text.NoWrap
            }

            Label {
                visible: root.card.ageRange.empty && root.card.minLevel.empty
                text: root.card.locked ? "ورود با رمز عبور" : "ورود برای همه آزاد است"
                size: Theme.fontSmall - 2
                color: Theme.textMuted
            }

            Item { Layout.fillWidth: true }

            ButtonBase {
                Layout.fillHeight: true
                objectName: "copy"
                text: root.lobby.LobbyTag
                leftPadding: 20
                rightPadding: 20
                onClicked: root.panel.ActionCopyTag(root.lobby.LobbyTag)

                contentItem: RowLayout {
                    spacing: Theme.gapSmall

                    Label {
                        Layout.maximumWidth: 220
                        text: "\u2066" + root.lobby.LobbyTag + "\u2069"
                        size: Theme.fontSmall
                        bold: true
                        color: Theme.gold
                    }

                    Icon { name: "copy"; size: 34 }
                }
            }
        }
    }
}
