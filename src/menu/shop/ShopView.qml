pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property PanelShop model
    readonly property bool idle: root.model.busyId === ""
    readonly property var noItem: ({ id: "", type: "", currency: "", price: "", caption: "", buyable: false,
                                     soldOut: false, free: false })

    objectName: "shop"
    manager: model
    title: "فروشگاه"
    iconName: "shop"
    tint: Theme.gold
    // The tabs between the title and the counters, which the bar lifted over a popup covers exactly.
    header: Row {
        spacing: Theme.gap

        IconButton {
            objectName: "shop.legacy"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.legacyLists
            iconName: "shop"
            onClicked: root.model.OpenLegacyLists()
        }
        Tabs {
            objectName: "shop.tabs"
            anchors.verticalCenter: parent.verticalCenter
            width: 640
            titles: ["ویژه", "الماس", "سکه", "انرژی"]
            current: root.model.tabs.current
            locked: root.model.tabs.locked
            onPicked: index => root.model.tabs.Pick(index)
        }
        WalletView {
            objectName: "shop.wallet"
            anchors.verticalCenter: parent.verticalCenter
            model: root.model.status
            stage: root
            currencies: ["Life", "Gem", "Coin"]
        }
    }

    component PriceFor: PriceButton {
        id: price

        required property var item

        objectName: "shop.buy." + item.id
        text: item.caption
        // The gift waits with its countdown, and is claimed by a video.
        markup: item.free === true && item.waiting === true ? root.model.gift.waitLine : null
        iconName: item.video === true ? "film-projector" : ""
        price: item.price
        currency: item.currency
        tone: item.colors && item.colors.button ? item.colors.button : Theme.amber
        look: item.buyable && root.idle ? PriceButton.Normal : PriceButton.Disabled
        enabled: item.buyable && root.idle
        onClicked: root.model.Buy(item.type, item.id)
    }

    component Pack: Card {
        id: pack

        required property var modelData
        required property string icon

        objectName: "shop.pack." + modelData.id
        implicitWidth: 420
        // A first purchase's gift and an old price can take more than the card's usual height.
        implicitHeight: Math.max(640, lines.implicitHeight + 2 * Theme.gap)
        highlighted: modelData.record.Label !== ""

        ColumnLayout {
            id: lines

            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Chip {
                Layout.alignment: Qt.AlignHCenter
                visible: pack.modelData.record.Label !== ""
                text: pack.modelData.record.Label
                tone: Theme.red
            }
            Item { Layout.fillHeight: true }
            CurrencyIcon {
                Layout.alignment: Qt.AlignHCenter
                currency: pack.icon
                size: 180

                Icon {
                    objectName: "shop.fx." + pack.modelData.id
                    visible: pack.modelData.fx.length === 2
                    // The server places it from the picture's centre; it stays on the picture.
                    x: parent.width / 2 + Math.max(-90, Math.min(90, pack.modelData.fx[0] ?? 0)) - width / 2
                    y: parent.height / 2 - Math.max(-90, Math.min(90, pack.modelData.fx[1] ?? 0)) - height / 2
                    name: "sparkles"
                    size: 64
                    color: Theme.gold
                }
            }
            RichLabel {
                Layout.fillWidth: true
                markup: pack.modelData.name
                size: Theme.fontLarge
                bold: true
                centered: true
            }
            RichLabel {
                objectName: "shop.gift." + pack.modelData.id
                Layout.fillWidth: true
                visible: pack.modelData.gift.length > 0
                markup: pack.modelData.gift
                color: Theme.gold
                centered: true
            }
            Label {
                Layout.fillWidth: true
                visible: pack.modelData.oldPrice !== ""
                text: pack.modelData.oldPrice
                font.strikeout: true
                color: Theme.textMuted
                centered: true
            }
            Item { Layout.fillHeight: true }
            PriceFor {
                Layout.alignment: Qt.AlignHCenter
                item: pack.modelData
            }
        }
    }

    component PackPage: Item {
        id: page

        required property var packs
        required property string icon

        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gapLarge

            Repeater {
                model: page.packs
                delegate: Pack {
                    Layout.fillHeight: true
                    icon: page.icon
                }
            }
        }
        Label {
            anchors.centerIn: parent
            visible: page.packs.length === 0
            text: "بسته‌ای برای فروش نیست"
            color: Theme.textMuted
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.model.loading
    }

    StackLayout {
        anchors.fill: parent
        visible: !root.model.loading
        currentIndex: root.model.tabs.current

        // Banners, supplies and the weekly reward.
        Flickable {
            objectName: "shop.special"
            contentHeight: special.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: special

                width: parent.width
                spacing: Theme.gap

                Card {
                    id: banner

                    readonly property var item: root.model.banners.length > 0
                                                ? root.model.banners[Math.min(root.model.bannerIndex,
                                                                              root.model.banners.length - 1)]
                                                : null

                    objectName: "shop.banner"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 270
                    visible: item !== null
                    highlighted: true
                    border.color: item && item.colors.frame ? item.colors.frame : Theme.gold

                    // The server's shadow and effect light the banner from behind and below.
                    Halo {
                        objectName: "shop.banner.shadow"
                        visible: banner.item !== null && banner.item.colors.shadow !== ""
                        color: banner.item ? banner.item.colors.shadow : "transparent"
                        drop: 12
                    }
                    Glow {
                        objectName: "shop.banner.effect"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: parent.height / 2
                        visible: banner.item !== null && banner.item.colors.effect !== ""
                        color: banner.item ? banner.item.colors.effect : "transparent"
                    }

                    RowLayout {
                        anchors {
                            fill: parent
                            leftMargin: Theme.gap
                            rightMargin: Theme.gap
                            topMargin: Theme.gapSmall
                            bottomMargin: Theme.gapSmall
                        }
                        spacing: Theme.gapLarge

                        ColumnLayout {
                            Layout.preferredWidth: 700
                            Layout.fillHeight: true
                            spacing: Theme.gapSmall

                            RowLayout {
                                spacing: Theme.gap

                                Title {
                                    text: banner.item ? banner.item.record.SupplyNameFa : ""
                                }
                                Chip {
                                    objectName: "shop.banner.badge"
                                    visible: text !== ""
                                    text: banner.item ? banner.item.record.BadgeText : ""
                                    tone: Theme.red
                                }
                                Item { Layout.fillWidth: true }
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: text !== ""
                                text: banner.item ? banner.item.record.LabelText : ""
                                color: Theme.textMuted
                            }
                            Item { Layout.fillHeight: true }
                            RowLayout {
                                spacing: Theme.gap

                                PriceFor {
                                    visible: banner.item !== null && banner.item.priced
                                    item: banner.item ?? root.noItem
                                }
                                Icon {
                                    visible: expiry.visible
                                    name: "hourglass"
                                    size: 44
                                    color: Theme.gold
                                }
                                RichLabel {
                                    id: expiry

                                    objectName: "shop.banner.expiry"
                                    visible: banner.item !== null && banner.item.timed && !banner.item.soldOut
                                    markup: root.model.bannerExpiry
                                    wrapMode: Text.NoWrap
                                    color: banner.item !== null && banner.item.ended ? Theme.textMuted : Theme.gold
                                }
                            }
                        }

                        Row {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            spacing: Theme.gap

                            Repeater {
                                model: banner.item ? banner.item.rewards : []
                                delegate: Row {
                                    id: tile

                                    required property var modelData
                                    required property int index

                                    spacing: Theme.gap

                                    Label {
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: tile.index > 0
                                        text: "+"
                                        size: Theme.fontLarge
                                        bold: true
                                        color: Theme.gold
                                    }
                                    RewardItem {
                                        reward: tile.modelData.reward
                                        picture: tile.modelData.picture
                                        size: 160
                                    }
                                }
                            }
                        }

                        IconButton {
                            objectName: "shop.nextBanner"
                            visible: root.model.banners.length > 1
                            iconName: "forward"
                            onClicked: root.model.NextBanner()
                        }
                    }
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Repeater {
                        model: root.model.supplies
                        delegate: Card {
                            id: supply

                            required property var modelData

                            objectName: "shop.supply." + modelData.id
                            width: modelData.small ? 380 : 520
                            height: 262
                            tone: modelData.colors.background !== "" ? modelData.colors.background : Theme.raised

                            // The server's glows along the top and the bottom edge.
                            Repeater {
                                model: [{ name: "topGlow", top: true }, { name: "botGlow", top: false }]
                                delegate: Glow {
                                    required property var modelData

                                    objectName: "shop.supply." + supply.modelData.id + "." + modelData.name
                                    x: (supply.width - width) / 2
                                    y: modelData.top ? -height / 2 : supply.height - height / 2
                                    width: supply.width * 0.8
                                    height: 90
                                    visible: supply.modelData.colors[modelData.name] !== ""
                                    color: visible ? supply.modelData.colors[modelData.name] : "transparent"
                                }
                            }

                            Badge {
                                anchors { top: parent.top; right: parent.right; margins: -10 }
                                z: 1
                                count: supply.modelData.free ? root.model.featuredBadge : 0
                            }

                            ColumnLayout {
                                anchors { fill: parent; margins: Theme.gapSmall }
                                spacing: Theme.gapSmall

                                RichLabel {
                                    Layout.fillWidth: true
                                    markup: supply.modelData.name
                                    bold: true
                                    centered: true
                                }
                                RowLayout {
                                    Layout.alignment: Qt.AlignHCenter
                                    spacing: Theme.gapSmall

                                    Emblem {
                                        iconName: supply.modelData.free ? "present" : "locked-chest"
                                        tone: supply.modelData.free ? Theme.green : Theme.plum
                                        size: 64
                                    }
                                    RichLabel {
                                        objectName: "shop.limit." + supply.modelData.id
                                        markup: supply.modelData.limit
                                        size: Theme.fontSmall
                                        wrapMode: Text.NoWrap
                                        color: Theme.textMuted
                                    }
                                }
                                Item { Layout.fillHeight: true }
                                // The price struck out stands beside the one that replaced it.
                                RowLayout {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.maximumWidth: supply.width - 2 * Theme.gapSmall
                                    spacing: Theme.gapSmall

                                    PriceFor {
                                        Layout.maximumWidth: supply.width - 2 * Theme.gapSmall - (oldPrice.visible ? oldPrice.width + Theme.gapSmall : 0)
                                        item: supply.modelData
                                    }
                                    Label {
                                        id: oldPrice

                                        visible: supply.modelData.oldPrice !== ""
                                        text: supply.modelData.oldPrice
                                        font.strikeout: true
                                        color: Theme.textMuted
                                    }
                                }
                            }
                        }
                    }
                }

                Row {
                    Layout.fillWidth: true
                    // Room for the bouncing tags above and below the days.
                    Layout.topMargin: 40
                    Layout.bottomMargin: 40
                    spacing: Theme.gapSmall

                    Label {
                        width: 150
                        height: 220
                        text: "جایزه\nهفتگی"
                        size: Theme.fontLarge
                        bold: true
                        centered: true
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.gold

                        Badge {
                            anchors { top: parent.top; right: parent.right; topMargin: 30 }
                            count: root.model.week.due ? 1 : 0
                        }
                    }

                    Repeater {
                        model: root.model.week.days
                        delegate: Card {
                            id: day

                            required property var modelData
                            readonly property int dayState: modelData.state

                            objectName: "shop.day." + modelData.day
                            width: modelData.day >= 7 ? 300 : 200
                            height: 220
                            // The seventh day is big enough without the light.
                            highlighted: dayState === WeeklyDays.Today && modelData.day < 7
                            sunken: dayState === WeeklyDays.Received
                            z: tag.visible ? 1 : 0

                            ColumnLayout {
                                anchors { fill: parent; margins: Theme.gapSmall }

                                Label {
                                    Layout.fillWidth: true
                                    text: day.modelData.title
                                    bold: true
                                    centered: true
                                    fontSizeMode: Text.HorizontalFit
                                }
                                Row {
                                    Layout.alignment: Qt.AlignHCenter
                                    spacing: Theme.gapSmall
                                    visible: day.dayState !== WeeklyDays.Unlisted
                                    opacity: day.dayState === WeeklyDays.Received ? 0.43 : 1

                                    CurrencyIcon {
                                        currency: day.modelData.record.RewardType
                                        size: 56
                                    }
                                }
                                Label {
                                    objectName: "shop.dayLabel." + day.modelData.day
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: day.modelData.label
                                    size: Theme.fontSmall
                                    bold: true
                                    centered: true
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Theme.fontTiny
                                    // Claimed: faded on the big seventh day, dimmed into the tile on the others.
                                    color: day.dayState !== WeeklyDays.Received ? Theme.text
                                           : day.modelData.day >= 7 ? Theme.alpha(Theme.text, 0.43) : "#243950"
                                }
                                Spinner {
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: day.dayState === WeeklyDays.Unlisted
                                }
                                Item { Layout.fillHeight: true }
                                Chip {
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: day.dayState === WeeklyDays.Today
                                    text: "دریافت"
                                    tone: Theme.green
                                }
                                Label {
                                    Layout.fillWidth: true
                                    visible: day.dayState === WeeklyDays.Received
                                    text: "دریافت شد"
                                    color: Theme.textMuted
                                    centered: true
                                }
                            }

                            // Today's whole tile is its claim.
                            ButtonBase {
                                objectName: "shop.claim." + day.modelData.day
                                anchors.fill: parent
                                visible: day.dayState === WeeklyDays.Today
                                enabled: !day.modelData.busy
                                onClicked: root.model.week.Claim(day.modelData.day)
                            }

                            Chip {
                                id: tag

                                readonly property real rest: day.modelData.tagBelow ? day.height - height / 4
                                                                                   : -height * 3 / 4

                                objectName: "shop.tag." + day.modelData.day
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: day.modelData.tag !== ""
                                text: day.modelData.tag
                                tone: day.dayState === WeeklyDays.Today ? Theme.green : Theme.gold
                                y: rest

                                SequentialAnimation on y {
                                    running: tag.visible && root.visible
                                    loops: Animation.Infinite

                                    NumberAnimation {
                                        from: tag.rest
                                        to: tag.rest + (day.modelData.tagBelow ? -8 : 8)
                                        duration: 1000
                                    }
                                    NumberAnimation {
                                        from: tag.rest + (day.modelData.tagBelow ? -8 : 8)
                                        to: tag.rest
                                        duration: 1000
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        PackPage { packs: root.model.gemPacks; icon: "Gem" }
        PackPage { packs: root.model.coinPacks; icon: "Coin" }
        PackPage { packs: root.model.lifePacks; icon: "Life" }
    }
}
