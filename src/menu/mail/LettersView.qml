pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The mailbox: the letters on the start side, the open one beside them.
Panel {
    id: root

    required property LettersPanel model
    readonly property var letter: model.letter

    objectName: "letters"
    manager: model
    title: "نامه‌ها"
    iconName: "envelope"
    tint: Theme.blue
    header: Row {
        spacing: Theme.gap

        RoundRect {
            objectName: "letters.count"
            anchors.verticalCenter: parent.verticalCenter
            width: countRow.implicitWidth + 40
            height: 50
            radius: height / 2
            color: Theme.alpha(Theme.night, 0.85)
            border { width: 2; color: Theme.alpha(Theme.blue, 0.6) }

            Row {
                id: countRow

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "envelope"; size: 32; color: Theme.gold }
                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    markup: root.model.count
                }
            }
        }
        Button {
            objectName: "letters.readAll"
            anchors.verticalCenter: parent.verticalCenter
            text: "خواندن همه"
            iconName: "open-book"
            tone: Theme.plum
            interactable: root.model.canReadAll
            onClicked: root.model.ReadAllLetters()
        }
        Button {
            objectName: "letters.deleteRead"
            anchors.verticalCenter: parent.verticalCenter
            text: "حذف خوانده‌ها"
            iconName: "trash-can"
            tone: Theme.red
            interactable: root.model.canDeleteRead
            onClicked: root.model.DeleteReadLetters()
        }
        // Where the rewards of a letter fly, rather than onto the buttons beside it.
        WalletView {
            objectName: "letters.wallet"
            anchors.verticalCenter: parent.verticalCenter
            model: root.model.status
            stage: root
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapLarge

        ListPane {
            id: list

            objectName: "letters.list"
            Layout.preferredWidth: 640
            Layout.fillHeight: true
            model: root.model.rows
            emptyText: "صندوق نامه‌هایت خالی است"
            emptyIcon: "envelope"
            delegate: Card {
                id: row

                required property var card

                objectName: "letters.row." + card.id
                width: ListView.view.width
                height: 132
                highlighted: card.focus
                tone: card.unread ? Qt.lighter(Theme.raised, 1.25) : Theme.raised

                Avatar {
                    id: picture

                    anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    size: 96
                    picture: row.card.picture
                }
                Column {
                    anchors {
                        left: picture.right; right: marks.left; verticalCenter: parent.verticalCenter
                        leftMargin: Theme.gap; rightMargin: Theme.gapSmall
                    }
                    spacing: 2

                    Label { width: parent.width; text: row.card.title; bold: true; elide: Text.ElideRight }
                    Label {
                        width: parent.width
                        text: row.card.sender
                        size: Theme.fontSmall
                        color: Theme.textMuted
                        elide: Text.ElideRight
                    }
                    RichLabel {
                        width: parent.width
                        markup: row.card.time
                        size: Theme.fontTiny
                        color: Theme.textMuted
                    }
                }
                Column {
                    id: marks

                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gapSmall

                    RoundRect {
                        objectName: row.objectName + ".unread"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: row.card.unread
                        width: 22
                        height: 22
                        radius: 11
                        color: Theme.success
                    }
                    Icon {
                        id: giftIcon

                        objectName: row.objectName + ".gift"
                        visible: row.card.gift
                        name: "present"
                        size: 48
                        color: Theme.gold
                        // Wobbles by five degrees, a fifth of a second each way, while its rewards wait.
                        SequentialAnimation on rotation {
                            running: root.raised && row.card.gift
                            loops: Animation.Infinite
                            onRunningChanged: if (!running) giftIcon.rotation = 0

                            NumberAnimation { from: 0; to: -5; duration: Theme.paced(200) }
                            NumberAnimation { from: -5; to: 0; duration: Theme.paced(200) }
                        }
                    }
                }
                TapHandler { onTapped: root.model.OpenLetter(row.card.id) }
            }
        }

        Card {
            objectName: "letters.open"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sunken: true

            ListState {
                visible: !root.letter.title && !root.letter.message
                text: "نامه‌ای برای نمایش نیست"
                iconName: "envelope"
            }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gapLarge }
                visible: !!root.letter.title || !!root.letter.message
                spacing: Theme.gap

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Avatar { size: 110; picture: root.letter.picture ?? "" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Title {
                            objectName: "letters.title"
                            Layout.fillWidth: true
                            text: Kit.Bounded(root.letter.title ?? "")
                            wrapMode: Text.Wrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: "از طرف: " + (root.letter.sender ?? "")
                            color: Theme.gold
                        }
                        Label {
                            Layout.fillWidth: true
                            text: "\u2066" + (root.letter.date ?? "") + "\u2069"
                            size: Theme.fontSmall
                            color: Theme.textMuted
                        }
                    }
                    Button {
                        objectName: "letters.delete"
                        Layout.alignment: Qt.AlignTop
                        text: "حذف پیام"
                        iconName: "trash-can"
                        tone: Theme.red
                        interactable: root.model.canDelete
                        onClicked: root.model.DeleteLetter()
                    }
                }
                Divider { Layout.fillWidth: true }
                Flickable {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentHeight: message.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds

                    RichLabel {
                        id: message

                        objectName: "letters.message"
                        width: parent.width
                        markup: root.letter.message ?? Kit.Plain("")
                        lineHeight: 1.3
                    }
                }
                Row {
                    objectName: "letters.rewards"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.model.rewards.length > 0
                    spacing: Theme.gap

                    Repeater {
                        model: root.model.rewards

                        RewardItem {
                            required property var modelData
                            required property int index

                            reward: modelData
                            size: 150
                            shown: index < root.model.shownRewards
                        }
                    }
                }
                Button {
                    objectName: "letters.collect"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.model.rewards.length > 0 && !root.model.collected
                    text: "دریافت جوایز"
                    iconName: "present"
                    tone: Theme.amber
                    glowing: true
                    interactable: !root.model.collecting
                    onClicked: root.model.CollectReward()
                }
                Chip {
                    objectName: "letters.collected"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.model.rewards.length > 0 && root.model.collected
                    text: "جوایز این نامه را دریافت کردی"
                    iconName: "check-mark"
                    tone: Theme.green
                }
            }
        }
    }
}
