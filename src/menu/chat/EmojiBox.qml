pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui

// The emoji sheet, whose taps add a code to the text, and the player's stickers, whose taps send at once.
Card {
    id: root

    required property ChatRoom room
    readonly property int group: room.boxGroup

    objectName: "chat.box"
    height: 470

    InputShield {}

    Tabs {
        id: tabs

        objectName: "chat.box.tabs"
        // The marker moves to the chosen group at once.
        markerDuration: 0
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gapSmall }
        titles: ["شکلک", "استیکر"]
        current: root.group
        onPicked: index => root.room.PickBoxGroup(index)
    }

    GridView {
        id: sheet

        objectName: "chat.box.emoji"
        visible: root.group === 0
        clip: true
        anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        cellWidth: width / Math.floor(width / 76)
        cellHeight: 76
        model: root.room.emoji
        delegate: Item {
            id: cell

            required property string modelData
            required property int index

            objectName: "chat.emoji." + index
            width: sheet.cellWidth
            height: sheet.cellHeight

            Label {
                anchors.centerIn: parent
                text: cell.modelData
                size: 48
            }
            TapHandler { onTapped: root.room.AddEmoji(cell.index) }
        }
    }

    GridPane {
        id: stickers

        objectName: "chat.box.stickers"
        visible: root.group === 1
        anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        cellWidth: 200
        cellHeight: 200
        model: root.room.stickers
        emptyText: "هنوز استیکری فعال نکرده‌ای"
        emptyIcon: "star"
        delegate: Item {
            id: sticker

            required property string modelData

            objectName: "chat.sticker." + modelData
            width: 200
            height: 200

            Picture {
                anchors { fill: parent; margins: Theme.gapSmall }
                source: Art.Sticker(sticker.modelData)
                fillMode: Image.PreserveAspectFit
            }
            TapHandler {
                onTapped: {
                    root.room.CloseEmojiBox(true)
                    root.room.SendSticker(sticker.modelData)
                }
            }
        }
    }
}
