import QtQuick
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui

// One row of the chat: a notice across the room, or a player's bubble beside his avatar, his own on the start side.
Item {
    id: root

    required property var card
    required property ChatRoom room
    property real rowWidth: 800

    /// A tap on another's text: the room offers its report button over this bubble.
    signal reportAsked(Item bubble)

    width: rowWidth
    // A framed bubble's tail hangs below it.
    height: card.notice ? notice.height : Math.max(bubble.height + (bubble.framed ? 14 : 0), avatar.height) + Theme.gapSmall
    objectName: "chat.row." + card.id

    RoundRect {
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

    Item {
        id: bubble

        // The sender's chat frame is the bubble: its picture, a nine-patch whose tail points at his avatar.
        readonly property bool framed: frame.status === Image.Ready
        // A tag is bounded, so that it cannot take the name's room and stand in for it.
        readonly property real tagRoom: tag.visible ? Math.min(tag.implicitWidth, 240) + Theme.gapSmall : 0

        objectName: "chat.bubble." + root.card.id
        visible: !root.card.notice
        // Wide enough for the sender's whole name, however short the message.
        width: Math.min(root.rowWidth - avatar.width - Theme.gap,
                        Math.max(root.card.sticker ? 220 : 260, body.implicitWidth + 2 * Theme.gap,
                                 name.implicitWidth + tagRoom + 2 * Theme.gap))
        height: lines.implicitHeight + 2 * Theme.gapSmall
        anchors {
            top: parent.top
            left: root.card.own ? avatar.right : undefined
            right: root.card.own ? undefined : avatar.left
            leftMargin: Theme.gapSmall
            rightMargin: Theme.gapSmall
        }

        Card {
            anchors.fill: parent
            visible: !bubble.framed
            tone: root.card.own ? Theme.green : Theme.plum
        }
        BorderImage {
            id: frame

            // The art is drawn at twice the size it is shown: its body lies this far inside its square, and its
            // tail below it.
            readonly property real shrink: 0.5

            objectName: "chat.frame." + root.card.id
            visible: bubble.framed
            x: -9
            y: -7
            width: (parent.width + 18) / shrink
            height: (parent.height + 26) / shrink
            source: Art.ChatFrame(root.card.chatFrame)
            border { left: 90; right: 90; top: 90; bottom: 90 }
            // Drawn with its tail at the lower left, where another's avatar is; one's own is on the other side.
            transform: [
                Scale { origin.x: frame.width / 2; xScale: root.card.own ? -1 : 1 },
                Scale { xScale: frame.shrink; yScale: frame.shrink }
            ]
        }

        Column {
            id: lines

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: 4

            // Another's tag comes before his name; one's own after it.
            Row {
                width: parent.width
                spacing: Theme.gapSmall
                layoutDirection: root.card.own ? Qt.LeftToRight : Qt.RightToLeft

                Label {
                    id: name

                    objectName: "chat.name." + root.card.id
                    text: "\u2068" + (root.card.name ?? "") + "\u2069"
                    bold: true
                    color: root.card.own ? Theme.gold : Theme.text
                    size: Theme.fontSmall
                    width: Math.min(implicitWidth, parent.width - bubble.tagRoom)
                    elide: Text.ElideRight
                }
                Label {
                    id: tag

                    objectName: "chat.tag." + root.card.id
                    visible: !!root.card.allianceTag
                    width: bubble.tagRoom - parent.spacing
                    text: "\u2068[" + (root.card.allianceTag ?? "") + "]\u2069"
                    bold: true
                    color: "#FFD323"
                    size: Theme.fontTiny
                    anchors.verticalCenter: name.verticalCenter
                }
            }
            RichLabel {
                id: body

                objectName: "chat.body." + root.card.id
                visible: !root.card.sticker
                width: parent.width
                markup: root.card.text
            }
            Picture {
                visible: !!root.card.sticker
                width: 180
                height: 180
                source: Art.Sticker(root.card.sticker)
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
            onTapped: root.reportAsked(bubble)
        }
    }
}
