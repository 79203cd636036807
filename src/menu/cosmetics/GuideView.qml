pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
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
        markerDuration: Theme.paced(200)
        markerEasing: Easing.InOutCubic
        markerDelay: Theme.paced(100)
        titles: ["استیکر", "قاب آواتار", "قاب چت", "قهرمانان"]
        current: root.model.tabs.current
        onPicked: index => root.model.tabs.Pick(index)
    }

    // A tab's content slides in, from a little further along when the tab lies further along than the last one;
    // the stickers' grids grow back instead.
    property int lastTab: GuidePanel.Stickers
    readonly property int shownTab: model.tabs.current
    onShownTabChanged: {
        if (shownTab === GuidePanel.Stickers) {
            shelfEntrance.restart()
        } else {
            slide.from = lastTab < shownTab ? 100 : -10
            slideIn.restart()
        }
        lastTab = shownTab
    }

    Translate { id: slide; property real from: 100 }

    NumberAnimation {
        id: slideIn

        target: slide
        property: "x"
        from: slide.from
        to: 0
        duration: Theme.paced(500)
        easing.type: Easing.InOutExpo
    }

    NumberAnimation {
        id: shelfEntrance

        target: shelfArea
        property: "scale"
        from: 0
        to: 1
        duration: Theme.paced(500)
        easing.type: Easing.InOutBack
    }

    // The grids come up once they are filled.
    readonly property bool loaded: !model.loading
    onLoadedChanged: {
        if (loaded)
            gridsEntrance.restart()
    }

    NumberAnimation {
        id: gridsEntrance

        targets: [activeSet, shelfArea]
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.paced(1000)
    }

    // Stickers: the set the chat offers, then the collected ones to swap in beside those still to collect.
    ColumnLayout {
        id: stickerTab

        anchors.fill: parent
        visible: root.model.tabs.current === GuidePanel.Stickers
        spacing: Theme.gapSmall

        Card {
            id: activeSet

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
                    id: activeTiles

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
                // It swells with the set it points at, from the start.
                Wobble {
                    target: hint
                    running: root.model.placing !== ""
                    onStopped: hint.scale = 1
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

        RowLayout {
            id: shelfArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            GridPane {
                id: collected

                objectName: "guide.collected"
                clip: true
                // Out of the way while one of them is being placed; it keeps its room.
                opacity: root.model.placing === "" ? 1 : 0
                enabled: root.model.placing === ""
                // Two halves, whatever each holds.
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                loading: root.model.loading
                // Nothing beside the set: all that was collected is in it, or nothing was.
                emptyText: root.model.activeStickers.length > 0 ? "همه استیکرهای جمع‌شده‌ات فعال‌اند" : "هنوز استیکری جمع نکرده‌ای"
                emptyIcon: "star"
                model: root.model.collectedStickers
                cellWidth: 170
                cellHeight: 170

                delegate: Item {
                    id: place

                    required property string modelData

                    width: collected.cellWidth
                    height: collected.cellHeight

                    StickerTile {
                        objectName: "guide.collected." + place.modelData
                        anchors.centerIn: parent
                        sticker: place.modelData
                        picked: place.modelData === root.model.placing
                        popDelay: 200
                        onClicked: {
                            const from = mapToItem(stickerTab, 0, 0)
                            root.model.TapSticker(place.modelData)
                            if (root.model.placing === place.modelData)
                                flyer.launch(from, place.modelData)
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                color: Theme.alpha(Theme.gold, 0.35)
            }

            ColumnLayout {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                Label {
                    text: "هنوز جمع نشده"
                    size: Theme.fontSmall
                    bold: true
                    color: Theme.textMuted
                }
                GridPane {
                    id: missing

                    objectName: "guide.missing"
                    clip: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    loading: root.model.loading
                    emptyText: "همه استیکرها را جمع کرده‌ای"
                    emptyIcon: "star"
                    model: root.model.missingStickers
                    cellWidth: 170
                    cellHeight: 170

                    delegate: Item {
                        id: absent

                        required property string modelData

                        width: missing.cellWidth
                        height: missing.cellHeight

                        StickerTile {
                            objectName: "guide.missing." + absent.modelData
                            anchors.centerIn: parent
                            sticker: absent.modelData
                            missing: true
                            onClicked: root.model.TapSticker(absent.modelData)
                        }
                    }
                }
            }
        }
    }

    // The sticker being placed: it flies from its tile to the middle, waits there while the set wobbles, and flies
    // on to the place tapped.
    Item {
        id: flyer

        property string sticker

        function launch(from: point, name: string) {
            sticker = name
            landing.stop()
            x = from.x
            y = from.y
            // It waits where its grid stood, which makes way for it.
            takeoff.to = collected.mapToItem(stickerTab, (collected.width - width) / 2, (collected.height - height) / 2)
            takeoff.restart()
        }

        parent: stickerTab
        width: 150
        height: 150
        z: 10
        visible: root.model.placing !== "" && root.model.tabs.current === GuidePanel.Stickers

        Picture {
            anchors { fill: parent; margins: 14 }
            source: flyer.sticker ? Art.Sticker(flyer.sticker) : ""
        }

        ParallelAnimation {
            id: takeoff

            property point to

            NumberAnimation {
                target: flyer
                property: "x"
                to: Math.round(takeoff.to.x)
                duration: Theme.paced(700)
                easing.type: Easing.InOutCubic
            }
            NumberAnimation {
                target: flyer
                property: "y"
                to: Math.round(takeoff.to.y)
                duration: Theme.paced(700)
                easing.type: Easing.InOutCubic
            }
        }

        ParallelAnimation {
            id: landing

            property point to

            NumberAnimation { target: flyer; property: "x"; to: landing.to.x; duration: Theme.paced(700); easing.type: Easing.InBack }
            NumberAnimation { target: flyer; property: "y"; to: landing.to.y; duration: Theme.paced(700); easing.type: Easing.InBack }
        }

        Connections {
            target: root.model
            function onFlying(place: int) {
                const tile = activeTiles.itemAt(place)
                if (!tile)
                    return
                takeoff.stop()
                landing.to = tile.mapToItem(stickerTab, 0, 0)
                landing.restart()
            }
        }
    }

    FrameTab {
        anchors.fill: parent
        transform: [slide]
        visible: root.model.tabs.current === GuidePanel.AvatarFrameTab
        collection: root.model.avatarFrames
        prefix: "guide.avatarFrames"
    }

    FrameTab {
        anchors.fill: parent
        transform: [slide]
        visible: root.model.tabs.current === GuidePanel.ChatFrameTab
        collection: root.model.chatFrames
        prefix: "guide.chatFrames"
    }

    // Heroes live in the champions' own collection.
    ColumnLayout {
        anchors.centerIn: parent
        transform: [slide]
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
