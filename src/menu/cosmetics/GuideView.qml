pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// Stickers, avatar frames, chat frames and heroes, a tab each.
Panel {
    id: root

    required property GuidePanel model

    objectName: "guide"
    manager: model
    title: "شخصی‌سازی"
    iconName: "spell-book"
    tint: Theme.purple
    header: Tabs {
        objectName: "guide.tabs"
        titles: ["استیکر", "قاب آواتار", "قاب چت", "قهرمانان"]
        current: root.model.tabs.current
        onPicked: index => root.model.tabs.Pick(index)
    }

    // Stickers: the set the chat offers, then the collected ones to swap in, then those still to collect.
    ColumnLayout {
        anchors.fill: parent
        visible: root.model.tabs.current === GuidePanel.Stickers
        spacing: Theme.gapSmall

        Card {
            Layout.fillWidth: true
            Layout.preferredHeight: 250
            tone: Theme.plum
            highlighted: root.model.placing !== ""

            Label {
                id: setTitle

                anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall; leftMargin: Theme.gap }
                text: "استیکرهای فعال در چت"
                bold: true
                color: Theme.gold
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: setTitle.bottom; topMargin: Theme.gapSmall }
                spacing: Theme.gap

                Repeater {
                    model: root.model.activeStickers

                    StickerTile {
                        required property string modelData

                        objectName: "guide.active." + modelData
                        sticker: modelData
                        wobbling: root.model.placing !== ""
                        onClicked: root.model.TapSticker(modelData)
                    }
                }
            }
            ListState {
                anchors.centerIn: parent
                visible: !root.model.loading && root.model.activeStickers.length === 0
                text: "هنوز استیکری فعال نکرده‌ای"
                iconName: "star"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            spacing: Theme.gap

            RichLabel {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                wrapMode: Text.NoWrap
                markup: root.model.collectedTitle
                size: Theme.fontBody
            }
            Label {
                id: hint

                objectName: "guide.hint"
                // Nothing to swap in, nothing to say.
                visible: root.model.collectedStickers.length > 0 || root.model.placing !== ""
                text: root.model.placing !== "" ? "جای تازه‌اش را در ردیف بالا انتخاب کن" : "برای جابجایی، یک استیکر جمع‌شده را لمس کن"
                color: root.model.placing !== "" ? Theme.warning : Theme.textMuted
                size: Theme.fontSmall
                SequentialAnimation on opacity {
                    running: root.model.placing !== ""
                    loops: Animation.Infinite
                    onStopped: hint.opacity = 1
                    NumberAnimation { to: 0.45; duration: Theme.paced(500) }
                    NumberAnimation { to: 1; duration: Theme.paced(500) }
                }
            }
            Button {
                objectName: "guide.cancel"
                visible: root.model.placing !== ""
                text: "انصراف"
                tone: Theme.red
                size: Theme.fontSmall
                onClicked: root.model.DisableAnim()
            }
        }

        GridPane {
            id: collected

            objectName: "guide.collected"
            Layout.fillWidth: true
            Layout.fillHeight: true
            loading: root.model.loading
            emptyText: "همه استیکرهای جمع‌شده‌ات فعال‌اند"
            emptyIcon: "star"
            model: root.model.shelf
            cellWidth: 170
            cellHeight: 170

            delegate: Item {
                id: place

                required property string modelData
                readonly property bool missing: root.model.IsMissing(modelData)

                width: collected.cellWidth
                height: collected.cellHeight

                StickerTile {
                    objectName: (place.missing ? "guide.missing." : "guide.collected.") + place.modelData
                    anchors.centerIn: parent
                    sticker: place.modelData
                    missing: place.missing
                    picked: place.modelData === root.model.placing
                    onClicked: root.model.TapSticker(place.modelData)
                }
            }
        }
    }

    FrameTab {
        anchors.fill: parent
        visible: root.model.tabs.current === GuidePanel.AvatarFrameTab
        collection: root.model.avatarFrames
        prefix: "guide.avatarFrames"
    }

    FrameTab {
        anchors.fill: parent
        visible: root.model.tabs.current === GuidePanel.ChatFrameTab
        collection: root.model.chatFrames
        prefix: "guide.chatFrames"
    }

    // Heroes live in the champions' own collection.
    ColumnLayout {
        anchors.centerIn: parent
        visible: root.model.tabs.current === GuidePanel.Heroes
        spacing: Theme.gap

        Emblem {
            Layout.alignment: Qt.AlignHCenter
            iconName: "spy"
            size: 220
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: root.model.championsAvailable ? "قهرمانانت را در مجموعه قهرمانان ببین و عوض کن"
                                                : "مجموعه قهرمانان به زودی باز می‌شود"
            color: Theme.textMuted
        }
        Button {
            objectName: "guide.champions"
            Layout.alignment: Qt.AlignHCenter
            visible: root.model.championsAvailable
            text: "مجموعه قهرمانان"
            iconName: "spy"
            onClicked: root.model.OpenChampions()
        }
    }
}
