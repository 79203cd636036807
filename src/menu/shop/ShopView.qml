pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Particles
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui
import Vuskhold.Wire

Panel {
    id: root

    required property PanelShop model
    readonly property bool idle: root.model.busyId === ""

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
            markerDuration: Theme.paced(200)
            slides: root.model.tabs.slides
            markerEasing: Easing.InOutCubic
            markerTone: Theme.gold
            activeColor: "#315285"
            idleColor: "#8FADFF"
            // The title turns as the old page has faded.
            activeColorDelay: Theme.paced(200)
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

    // The gift floats up, hovers, and drops back, then plays the same backwards, for as long as it can be had.
    component GiftFloat: SequentialAnimation {
        id: drift

        required property Translate target

        loops: Animation.Infinite
        onRunningChanged: if (!running) drift.target.y = 0

        NumberAnimation {
            target: drift.target; property: "y"; from: 0; to: -15; duration: Theme.paced(2000)
            easing.type: Easing.OutBack
        }
        NumberAnimation { target: drift.target; property: "y"; to: -6; duration: Theme.paced(2000) }
        NumberAnimation { target: drift.target; property: "y"; to: -15; duration: Theme.paced(2000) }
        NumberAnimation { target: drift.target; property: "y"; to: -6; duration: Theme.paced(2000) }
        NumberAnimation { target: drift.target; property: "y"; to: -15; duration: Theme.paced(2000) }
        NumberAnimation {
            target: drift.target; property: "y"; to: 0; duration: Theme.paced(1000); easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: drift.target; property: "y"; to: -15; duration: Theme.paced(1000); easing.type: Easing.InBack
        }
        NumberAnimation { target: drift.target; property: "y"; to: -6; duration: Theme.paced(2000) }
        NumberAnimation { target: drift.target; property: "y"; to: -15; duration: Theme.paced(2000) }
        NumberAnimation { target: drift.target; property: "y"; to: -6; duration: Theme.paced(2000) }
        NumberAnimation { target: drift.target; property: "y"; to: -15; duration: Theme.paced(2000) }
        NumberAnimation {
            target: drift.target; property: "y"; to: 0; duration: Theme.paced(2000); easing.type: Easing.InBack
        }
    }

    // Coins that rise and fade while `playing`; those in the air finish their flight once it stops.
    component CoinShower: Item {
        id: shower

        property bool playing: false
        property bool lingering: false

        onPlayingChanged: if (!playing) { lingering = true; linger.restart() }

        Timer { id: linger; interval: Theme.paced(5000); onTriggered: shower.lingering = false }

        ParticleSystem { id: coins; running: shower.visible && (shower.playing || shower.lingering) }

        ImageParticle {
            system: coins
            source: Art.RewardIcon("Coin")
            rotationVariation: 30
        }

        Emitter {
            anchors.fill: parent
            system: coins
            enabled: shower.playing
            // On the client's clock, as the lifespan is.
            emitRate: 3 * Kit.pace
            lifeSpan: Theme.paced(1600)
            lifeSpanVariation: Theme.paced(300)
            size: 26
            sizeVariation: 8
            endSize: 10
            velocity: PointDirection { y: -70 * Kit.pace; xVariation: 25 * Kit.pace; yVariation: 20 * Kit.pace }
        }
    }

    component PriceFor: PriceButton {
        id: price

        required property var item

        objectName: "shop.buy." + item.id
        text: item.caption
        // The gift waits with its countdown, and is claimed by a video.
        markup: item.free === true && item.waiting === true ? root.model.gift.waitLine : item.line ?? null
        iconName: item.video === true ? "film-projector" : ""
        price: item.price
        currency: item.currency
        tone: item.colors && item.colors.button ? item.colors.button : Theme.amber
        look: item.buyable && root.idle ? PriceButton.Normal : PriceButton.Disabled
        interactable: item.buyable && root.idle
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
            // The server's picture of the pack, or the currency's own when it cannot be had; the sparkle comes with it.
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 180
                implicitHeight: 180

                CurrencyIcon {
                    id: packPicture

                    objectName: "shop.picture." + pack.modelData.id
                    anchors.fill: parent
                    source: Art.TextureOr(pack.modelData.record.Image, pack.icon)
                    visible: image.status === Image.Ready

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
                Spinner {
                    anchors.centerIn: parent
                    size: 90
                    visible: packPicture.image.status === Image.Loading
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

        required property int tab
        required property var packs
        required property string icon

        anchors.fill: parent
        opacity: root.model.pagesShown && pages.current === tab ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.paced(root.model.pageFadeMs) } }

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

    // The pages cross over as the tabs change; the first comes in more slowly as the shop opens, and all go at
    // once as it closes.
    Item {
        id: pages

        readonly property int current: root.model.tabs.current

        anchors.fill: parent
        visible: !root.model.loading

        // Banners, supplies and the weekly reward.
        Flickable {
            objectName: "shop.special"
            anchors.fill: parent
            opacity: root.model.pagesShown && pages.current === 0 ? 1 : 0
            visible: opacity > 0
            contentHeight: special.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Behavior on opacity { NumberAnimation { duration: Theme.paced(root.model.pageFadeMs) } }

            ColumnLayout {
                id: special

                width: parent.width
                spacing: Theme.gap

                // The banners cross-fade, one on show at a time, and the dots below say which it is.
                Item {
                    id: banners

                    Layout.fillWidth: true
                    Layout.preferredHeight: 270
                    visible: root.model.banners.length > 0

                    Repeater {
                        model: root.model.banners

                        delegate: Card {
                            id: banner

                            required property var modelData
                            required property int index
                            readonly property var item: modelData
                            readonly property bool onShow: index === Math.min(root.model.bannerIndex,
                                                                              root.model.banners.length - 1)

                            objectName: onShow ? "shop.banner" : "shop.banner.leaving." + index
                            anchors.fill: parent
                            opacity: onShow ? 1 : 0
                            visible: opacity > 0
                            highlighted: true
                            border.color: item.colors.frame ? item.colors.frame : Theme.gold

                            Behavior on opacity { NumberAnimation { duration: Theme.paced(500) } }

                            // The server's shadow and effect light the banner from behind and below.
                            Halo {
                                objectName: banner.objectName + ".shadow"
                                visible: banner.item.colors.shadow !== ""
                                color: banner.item.colors.shadow !== "" ? banner.item.colors.shadow : "transparent"
                                drop: 12
                            }
                            Glow {
                                objectName: banner.objectName + ".effect"
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                height: parent.height / 2
                                visible: banner.item.colors.effect !== ""
                                color: banner.item.colors.effect !== "" ? banner.item.colors.effect : "transparent"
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

                                // The banner's own picture; one from the texture address fades in as it arrives.
                                Item {
                                    id: bannerArt

                                    readonly property int imageType: banner.item.record.ImageType

                                    Layout.preferredWidth: 200
                                    Layout.fillHeight: true
                                    visible: imageType !== Words.ImageType.Unknown && banner.item.record.Image !== ""

                                    Picture {
                                        id: bannerPicture

                                        objectName: banner.objectName + ".picture"
                                        anchors.centerIn: parent
                                        width: 200
                                        height: 200
                                        source: Art.Banner(bannerArt.imageType, banner.item.record.Image)
                                        opacity: image.status === Image.Ready ? 1 : 0

                                        Behavior on opacity {
                                            enabled: bannerArt.imageType === Words.ImageType.Url
                                            NumberAnimation { duration: Theme.paced(1000) }
                                        }
                                    }
                                    Spinner {
                                        anchors.centerIn: parent
                                        size: 100
                                        visible: bannerPicture.image.status === Image.Loading
                                    }
                                }

                                ColumnLayout {
                                    Layout.preferredWidth: 560
                                    Layout.fillHeight: true
                                    spacing: Theme.gapSmall

                                    RowLayout {
                                        spacing: Theme.gap

                                        Title {
                                            text: banner.item.record.SupplyNameFa
                                        }
                                        Chip {
                                            objectName: banner.objectName + ".badge"
                                            visible: text !== ""
                                            text: banner.item.record.BadgeText
                                            tone: Theme.red
                                        }
                                        Item { Layout.fillWidth: true }
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        visible: text !== ""
                                        text: banner.item.record.LabelText
                                        color: Theme.textMuted
                                    }
                                    Item { Layout.fillHeight: true }
                                    RowLayout {
                                        spacing: Theme.gap

                                        PriceFor {
                                            visible: banner.item.priced
                                            item: banner.item
                                        }
                                        Icon {
                                            visible: expiry.visible
                                            name: "hourglass"
                                            size: 44
                                            color: Theme.gold
                                        }
                                        RichLabel {
                                            id: expiry

                                            objectName: banner.objectName + ".expiry"
                                            // The time left is the banner's on show.
                                            visible: banner.onShow && banner.item.timed && !banner.item.soldOut
                                            markup: root.model.bannerExpiry
                                            wrapMode: Text.NoWrap
                                            color: banner.item.ended ? Theme.textMuted : Theme.gold
                                        }
                                    }
                                }

                                Row {
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter
                                    spacing: Theme.gap

                                    Repeater {
                                        model: banner.item.rewards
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

                                // The room of the button that lies over every banner.
                                Item {
                                    Layout.preferredWidth: next.width
                                    visible: next.visible
                                }
                            }
                        }
                    }

                    IconButton {
                        id: next

                        objectName: "shop.nextBanner"
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        visible: root.model.banners.length > 1
                        iconName: "forward"
                        onClicked: root.model.NextBanner()
                    }

                    RoundRect {
                        objectName: "shop.bannerDots"
                        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                        width: dots.width + 24
                        height: 34
                        radius: height / 2
                        visible: root.model.banners.length > 1
                        color: Theme.alpha(Theme.night, 0.85)

                        Row {
                            id: dots

                            anchors.centerIn: parent
                            spacing: 14

                            Repeater {
                                id: dotRepeater

                                model: root.model.banners.length

                                RoundRect {
                                    width: 16
                                    height: 16
                                    radius: 8
                                    color: Theme.alpha(Theme.text, 0.3)
                                }
                            }
                        }

                        // Slides to the dot of the banner on show.
                        RoundRect {
                            id: marker

                            readonly property int index: root.model.bannerIndex
                            readonly property Item dot: dotRepeater.count > index ? dotRepeater.itemAt(index) : null
                            property bool following: false

                            objectName: "shop.bannerMarker"
                            x: dot ? dots.x + dot.x - 3 : 0
                            y: dots.y - 3
                            width: 22
                            height: 22
                            radius: 11
                            visible: dot !== null
                            color: Theme.gold
                            onIndexChanged: following = true

                            Behavior on x {
                                enabled: marker.following
                                NumberAnimation { duration: Theme.paced(200); easing.type: Easing.InOutCubic }
                            }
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

                                    Item {
                                        implicitWidth: 64
                                        implicitHeight: 64

                                        // Coins rise from the gift while it can still be had.
                                        CoinShower {
                                            anchors.centerIn: parent
                                            width: 120
                                            height: 40
                                            visible: supply.modelData.free
                                            playing: supply.modelData.free && !supply.modelData.soldOut
                                        }
                                        // The supply's own picture, from the bundle or the texture address.
                                        Picture {
                                            id: supplyPicture

                                            objectName: "shop.picture." + supply.modelData.id
                                            anchors.fill: parent
                                            source: Art.Reward(supply.modelData.record.ImageType,
                                                               supply.modelData.record.Image)
                                            visible: image.status === Image.Ready
                                            transform: Translate { id: lift }

                                            GiftFloat {
                                                target: lift
                                                running: supply.modelData.free && !supply.modelData.soldOut
                                            }
                                        }
                                        Spinner {
                                            anchors.fill: parent
                                            size: 64
                                            visible: supplyPicture.image.status === Image.Loading
                                        }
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
                        delegate: Item {
                            id: day

                            required property var modelData
                            readonly property int dayState: modelData.state
                            readonly property bool received: dayState === WeeklyDays.Received
                            readonly property bool big: modelData.day >= 7
                            // Claimed: faded on the big seventh day, dimmed into the tile on the others.
                            readonly property color ink: !received ? Theme.text
                                                         : big ? Theme.alpha(Theme.text, 0.43) : "#243950"

                            objectName: "shop.day." + modelData.day
                            width: big ? 300 : 200
                            height: 220
                            z: tag.visible ? 1 : 0

                            Card {
                                objectName: day.objectName + ".tile"
                                anchors.fill: parent
                                opacity: day.received && day.big ? 0.88 : 1
                                // The seventh day is big enough without the light.
                                highlighted: day.dayState === WeeklyDays.Today && !day.big
                                sunken: day.received
                            }

                            // Clear of the tags, which straddle the top edge on the first days and the seventh,
                            // and the bottom edge on the days between.
                            ColumnLayout {
                                anchors {
                                    fill: parent
                                    margins: Theme.gapSmall
                                    topMargin: day.modelData.tagBelow ? Theme.gapSmall : 20
                                    bottomMargin: day.modelData.tagBelow ? 20 : Theme.gapSmall
                                }
                                spacing: 2

                                Label {
                                    objectName: "shop.dayTitle." + day.modelData.day
                                    Layout.fillWidth: true
                                    text: day.modelData.title
                                    bold: true
                                    centered: true
                                    fontSizeMode: Text.HorizontalFit
                                    color: day.ink
                                }
                                // The server's picture of the day, or its currency's when it cannot be had.
                                Item {
                                    Layout.alignment: Qt.AlignHCenter
                                    implicitWidth: 56
                                    implicitHeight: 56
                                    visible: day.dayState !== WeeklyDays.Unlisted

                                    CurrencyIcon {
                                        id: dayPicture

                                        anchors.fill: parent
                                        source: Art.TextureOr(day.modelData.record.Image, day.modelData.record.RewardType)
                                        visible: image.status === Image.Ready
                                        opacity: day.received ? 0.43 : 1
                                    }
                                    Spinner {
                                        anchors.fill: parent
                                        size: 56
                                        visible: dayPicture.image.status === Image.Loading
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
                                    color: day.ink
                                }
                                Spinner {
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: day.dayState === WeeklyDays.Unlisted
                                }
                                Item { Layout.fillHeight: true }
                                Chip {
                                    objectName: "shop.dayClaim." + day.modelData.day
                                    Layout.alignment: Qt.AlignHCenter
                                    implicitHeight: 42
                                    visible: day.dayState === WeeklyDays.Today
                                    text: "دریافت"
                                    tone: Theme.green
                                }
                                Label {
                                    Layout.fillWidth: true
                                    visible: day.received
                                    text: "دریافت شد"
                                    size: Theme.fontSmall
                                    color: Theme.textMuted
                                    centered: true
                                }
                            }

                            // Today's whole tile is its claim.
                            ButtonBase {
                                objectName: "shop.claim." + day.modelData.day
                                anchors.fill: parent
                                visible: day.dayState === WeeklyDays.Today
                                interactable: !day.modelData.busy
                                onClicked: root.model.week.Claim(day.modelData.day)
                            }

                            // Hangs over the edge and bounces away from the tile, never over its words.
                            Chip {
                                id: tag

                                readonly property real rest: day.modelData.tagBelow ? day.height - 12 : 12 - height
                                readonly property real reach: day.modelData.tagBelow ? 8 : -8

                                objectName: "shop.tag." + day.modelData.day
                                anchors.horizontalCenter: parent.horizontalCenter
                                implicitHeight: 42
                                visible: day.modelData.tag !== ""
                                text: day.modelData.tag
                                tone: day.dayState === WeeklyDays.Today ? Theme.green : Theme.gold
                                y: rest

                                SequentialAnimation on y {
                                    running: tag.visible && root.visible
                                    loops: Animation.Infinite

                                    NumberAnimation {
                                        from: tag.rest; to: tag.rest + tag.reach; duration: Theme.paced(1000)
                                    }
                                    NumberAnimation {
                                        from: tag.rest + tag.reach; to: tag.rest; duration: Theme.paced(1000)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        PackPage { tab: 1; packs: root.model.gemPacks; icon: "Gem" }
        PackPage { tab: 2; packs: root.model.coinPacks; icon: "Coin" }
        PackPage { tab: 3; packs: root.model.lifePacks; icon: "Life" }
    }
}
