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
        enabled: !box.visible
        anchors {
            top: switchRoom.visible ? switchRoom.bottom : parent.top
            topMargin: switchRoom.visible ? Theme.gapSmall : 0
            left: parent.left
            right: parent.right
            // The open box takes the lower part, and the newest messages stay in view above it.
            bottom: box.visible ? box.top : inputRow.top
            bottomMargin: box.visible ? Theme.gapSmall : Theme.gap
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
            onPressed: box.visible = false
            onAccepted: root.model.Stm()
        }
        IconButton {
            id: emojiButton

            objectName: "chat.emojiBox"
            iconName: "star"
            enabled: !root.model.locked
            onClicked: box.visible = !box.visible
        }
        IconButton {
            id: send

            objectName: "chat.send"
            iconName: "send"
            tone: Theme.amber
            enabled: !root.model.locked
            onClicked: root.model.Stm()
        }
    }

    // One report button at a time, over the bubble it reports; a tap beside it, a scroll or a ban puts it away.
    MouseArea {
        id: report

        property string messageId: ""
        property point at

        function offer(id, bubble) {
            at = report.mapFromItem(bubble, bubble.width / 2, bubble.height / 2)
            messageId = id
        }

        objectName: "chat.report.dim"
        visible: messageId !== "" && !root.model.banned
        anchors.fill: messages
        onClicked: messageId = ""
        onWheel: wheel => messageId = ""

        Connections {
            target: messages

            function onContentYChanged() { report.messageId = "" }
        }

        Button {
            objectName: "chat.report." + report.messageId
            x: Math.max(0, Math.min(report.width - width, report.at.x - width / 2))
            y: Math.max(0, Math.min(report.height - height, report.at.y - height / 2))
            text: "گزارش"
            tone: Theme.red
            onClicked: {
                const id = report.messageId
                report.messageId = ""
                root.model.Report(id)
            }
        }
    }

    // A tap beside the open box closes it.
    MouseArea {
        objectName: "chat.box.dim"
        visible: box.visible
        anchors { top: messages.top; left: messages.left; right: messages.right; bottom: box.top }
        onClicked: box.visible = false
    }

    EmojiBox {
        id: box

        visible: false
        room: root.model
        anchors { left: parent.left; right: parent.right; bottom: inputRow.top; bottomMargin: Theme.gapSmall }
        onDone: visible = false
    }

    Connections {
        target: root.model

        function onChanged() {
            if (root.model.banned)
                box.visible = false
        }
        function onClosed() { report.messageId = "" }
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
