import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// One row of the chat: a notice across the room, or a player's bubble beside his avatar, his own on the start side.
Item {
    id: root

    required property var card
    required property ChatRoom room
    property real rowWidth: 800

    width: rowWidth
    height: card.notice ? notice.height : Math.max(bubble.height, avatar.height) + Theme.gapSmall
    objectName: "chat.row." + card.id

    Rectangle {
        id: notice

        visible: root.card.notice
        width: root.rowWidth
        height: noticeText.implicitHeight + 2 * Theme.gapSmall
        radius: 16
        color: root.card.tone === "red" ? "#9D463E" : root.card.tone === "yellow" ? "#DCD747" : "#2F5D3A"

        RichLabel {
            id: noticeText

            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            markup: root.card.text
            horizontalAlignment: Text.AlignHCenter
            color: root.card.tone === "yellow" ? "#80382F" : "white"
        }
    }

    Avatar {
        id: avatar

        visible: !root.card.notice
        objectName: "chat.avatar." + root.card.id
        size: 96
        picture: root.card.picture ?? ""
        frame: root.card.avatarFrame ?? ""
        anchors { top: parent.top; left: root.card.own ? parent.left : undefined; right: root.card.own ? undefined : parent.right }

        TapHandler {
            enabled: !!root.card.tag
            onTapped: root.room.ShowProfile(root.card.tag)
        }
    }

    Card {
        id: bubble

        visible: !root.card.notice
        tone: root.card.own ? Theme.green : Theme.plum
        width: Math.min(root.rowWidth - avatar.width - Theme.gap,
                        Math.max(root.card.sticker ? 220 : 260, body.implicitWidth + 2 * Theme.gap))
        height: lines.implicitHeight + 2 * Theme.gapSmall
        anchors {
            top: parent.top
            left: root.card.own ? avatar.right : undefined
            right: root.card.own ? undefined : avatar.left
            leftMargin: Theme.gapSmall
            rightMargin: Theme.gapSmall
        }

        Column {
            id: lines

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: 4

            TaggedName {
                width: parent.width
                name: root.card.name ?? ""
                allianceTag: root.card.allianceTag ?? ""
                color: root.card.own ? Theme.gold : Theme.text
                size: Theme.fontSmall
            }
            RichLabel {
                id: body

                visible: !root.card.sticker
                width: parent.width
                markup: root.card.text
            }
            Picture {
                visible: !!root.card.sticker
                width: 180
                height: 180
                address: root.card.sticker ? "Stickers/" + root.card.sticker : ""
                fillMode: Image.PreserveAspectFit
            }
            Label {
                visible: !!root.card.time
                width: parent.width
                text: "\u2066" + (root.card.time ?? "") + "\u2069"
                size: Theme.fontTiny
                color: Theme.textMuted
                horizontalAlignment: Text.AlignRight
            }
        }

        TapHandler {
            enabled: !!root.card.reportable
            onTapped: reportButton.visible = !reportButton.visible
        }

        Button {
            id: reportButton

            objectName: "chat.report." + root.card.id
            visible: false
            anchors { bottom: parent.bottom; left: parent.right; leftMargin: Theme.gapSmall }
            text: "گزارش"
            tone: Theme.red
            onClicked: {
                visible = false
                root.room.Report(root.card.id)
            }
        }
    }
}
