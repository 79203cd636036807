pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Drawer {
    id: root

    required property ChatRoom model

    objectName: "chat"
    manager: model
    title: model.roomTitle
    sheetWidth: 1000

    Button {
        id: switchRoom

        objectName: "chat.switch"
        visible: root.model.inAlliance
        anchors { top: parent.top; left: parent.left }
        text: root.model.allianceRoom ? "گفتگوی عمومی" : "گفتگوی اتحاد"
        iconName: root.model.allianceRoom ? "chat-bubble" : "users"
        tone: Theme.plum
        onClicked: root.model.SwitchChatRoomMode()
    }

    ListPane {
        id: messages

        objectName: "chat.list"
        // Nothing behind the open box takes a tap meant for it.
        enabled: !root.model.boxShown
        anchors {
            top: switchRoom.visible ? switchRoom.bottom : parent.top
            topMargin: switchRoom.visible ? Theme.gapSmall : 0
            left: parent.left
            right: parent.right
            // The open box takes the lower part, and the newest messages stay in view above it.
            bottom: root.model.boxShown ? box.top : muteChip.visible ? muteChip.top : inputRow.top
            bottomMargin: root.model.boxShown ? Theme.gapSmall : Theme.gap
        }
        model: root.model.allianceRoom ? root.model.allianceRows : root.model.publicRows
        loading: root.model.loading && !root.model.allianceRoom
        emptyText: root.model.allianceRoom ? "هنوز پیامی در گفتگوی اتحاد نیست" : "هنوز پیامی نیامده؛ اولین نفر باش"
        emptyIcon: "chat-bubble"
        // The newest message is the one to read: the end stays in view as rows arrive and grow, unless the player
        // has scrolled back to read older ones.
        property bool following: true

        onMovementEnded: following = atYEnd
        onModelChanged: {
            following = true
            positionViewAtEnd()
        }
        onCountChanged: if (following) positionViewAtEnd()
        // One's own message is the answer to a tap on send: it shows, however far back the list was.
        Connections {
            target: root.model

            function onOwnArrived(allianceRoom) {
                if (allianceRoom !== root.model.allianceRoom)
                    return
                messages.following = true
                messages.positionViewAtEnd()
            }
        }
        onHeightChanged: if (following) positionViewAtEnd()
        onContentHeightChanged: if (following && !moving) positionViewAtEnd()
        delegate: Item {
            id: row

            required property var card
            required property int index

            width: messages.width
            height: bubble.height
            ChatBubble {
                id: bubble

                card: row.card
                room: root.model
                rowWidth: messages.width - Theme.gap
                onReportAsked: item => report.offer(row.card.id, item)
            }
        }
    }

    Row {
        id: inputRow

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: Theme.gapSmall

        Input {
            id: input

            objectName: "chat.input"
            width: inputRow.width - send.width - emojiButton.width - 2 * inputRow.spacing
            enabled: !root.model.locked
            placeholderText: root.model.placeholder
            text: root.model.typed
            onTextEdited: root.model.entry.text = text
            // A tap to type puts the emoji box away.
            onPressed: root.model.CloseEmojiBox(true)
            onAccepted: root.model.Stm()
        }
        IconButton {
            id: emojiButton

            objectName: "chat.emojiBox"
            iconName: "star"
            interactable: !root.model.locked
            onClicked: root.model.boxShown ? root.model.CloseEmojiBox() : root.model.OpenEmojiBox()
        }
        IconButton {
            id: send

            objectName: "chat.send"
            iconName: "send"
            tone: Theme.amber
            interactable: !root.model.locked
            onClicked: root.model.Stm()
        }
    }

    // A text kept through a mute hides the placeholder's countdown, so it shows above the box instead.
    Chip {
        id: muteChip

        objectName: "chat.mute"
        visible: root.model.muted && input.text !== "" && !root.model.boxShown
        anchors { left: parent.left; bottom: inputRow.top; bottomMargin: Theme.gapSmall }
        iconName: "hourglass"
        text: root.model.placeholder
        tone: Theme.red
    }

    // One report button at a time, over the bubble it reports; a tap beside it, a scroll or a ban puts it away. Its dim
    // takes the whole sheet, so the input and its keys wait until the report is put away.
    MouseArea {
        id: report

        readonly property string messageId: root.model.offered
        property point at

        function offer(id, bubble) {
            at = report.mapFromItem(bubble, bubble.width / 2, bubble.height / 2)
            root.model.OfferReport(id)
        }

        objectName: "chat.report.dim"
        visible: messageId !== ""
        anchors.fill: parent
        onClicked: root.model.DismissReport()
        onWheel: wheel => root.model.DismissReport(true)
        onVisibleChanged: if (visible) offered.start()

        Connections {
            target: messages

            function onContentYChanged() { root.model.DismissReport(true) }
        }

        RoundRect {
            anchors.fill: parent
            radius: 16
            color: "#59000000"
        }

        Button {
            id: reportButton

            objectName: "chat.report." + report.messageId
            x: Math.max(0, Math.min(report.width - width, report.at.x - width / 2))
            y: Math.max(0, Math.min(report.height - height, report.at.y - height / 2))
            text: "گزارش"
            tone: Theme.red
            onClicked: root.model.Report(report.messageId)

            NumberAnimation on scale {
                id: offered

                from: 0
                to: 1
                duration: Theme.paced(500)
                easing.type: Easing.OutBack
            }
        }
    }

    // A tap beside the open box closes it.
    MouseArea {
        objectName: "chat.box.dim"
        visible: root.model.boxShown
        anchors { top: messages.top; left: messages.left; right: messages.right; bottom: box.top }
        onClicked: root.model.CloseEmojiBox()
    }

    EmojiBox {
        id: box

        visible: root.model.boxShown
        room: root.model
        anchors { left: parent.left; right: parent.right; bottom: inputRow.top; bottomMargin: Theme.gapSmall }
    }

    RoundRect {
        objectName: "chat.ban"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.model.banned ? 1 : 0
        color: "#F0140A12"
        radius: 24

        Behavior on opacity { NumberAnimation { duration: Theme.paced(1000) } }

        InputShield {}

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 120; color: Theme.red }
            Label {
                width: parent.width
                centered: true
                text: "به دلیل تخلف، گفتگوی شما موقتا بسته شده است"
                wrapMode: Text.Wrap
            }
            RichLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                markup: root.model.banLeft
            }
        }
    }
}
