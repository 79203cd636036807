pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property UIController hub
    readonly property HomeScreen home: hub.home
    // Wide screens keep the buttons within reach of the middle.
    readonly property real edge: Theme.menuEdge(width)

    objectName: "home"
    anchors.fill: parent

    Backdrop { club: true }
    Dust { anchors.centerIn: parent; width: 900; height: 760 }

    ButtonBase {
        objectName: "home.champion"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 540
        height: 810
        enabled: root.hub.registered[MenuScreen.Champions]
        onClicked: root.hub.Open(MenuScreen.Champions)

        ChampionStage {
            anchors.fill: parent
            champion: root.home.champion
            theme: root.home.championTheme
        }
    }

    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 14 }
        visible: text !== ""
        text: root.home.championTitle
        tone: Theme.plum
        scale: 0.8
    }

    PlayerPlate {
        id: plate

        anchors { left: parent.left; leftMargin: root.edge; top: parent.top; topMargin: 24 }
        home: root.home
        enabled: root.hub.registered[MenuScreen.Account] || root.hub.registered[MenuScreen.Profile]
        onClicked: root.hub.Open_UserInfo()
    }

    Grid {
        anchors { left: plate.left; leftMargin: Theme.gapSmall; top: plate.bottom; topMargin: Theme.gapLarge }
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: 44

        HomeButton {
            id: shop

            objectName: "home.shop"
            hub: root.hub
            screenId: MenuScreen.Shop
            text: "فروشگاه"
            iconName: "shop"
            tone: Theme.red

            Icon {
                id: gift

                anchors { right: parent.right; margins: -16 }
                visible: shop.badge > 0
                name: "present"
                color: Theme.success

                // Bobs between -4 and -14 once a second.
                y: gift.visible ? -14 + 10 * Math.abs((Kit.ambience?.time ?? 0) * 2 % 2 - 1) : -4
            }
        }

        Repeater {
            model: [
                { name: "champions", screen: MenuScreen.Champions, text: "قهرمانان", icon: "spy" },
                { name: "treasures", screen: MenuScreen.Treasures, text: "صندوق‌ها", icon: "locked-chest" },
                { name: "guide", screen: MenuScreen.Guide, text: "شخصی‌سازی", icon: "spell-book" },
                { name: "social", screen: MenuScreen.Social, text: "دوستان", icon: "three-friends" },
                { name: "ranking", screen: MenuScreen.Ranking, text: "برترین‌ها", icon: "podium-winner" },
                { name: "letters", screen: MenuScreen.Letters, text: "نامه‌ها", icon: "envelope" },
                { name: "history", screen: MenuScreen.History, text: "تاریخچه", icon: "backward-time" },
                { name: "news", screen: MenuScreen.News, text: "اخبار", icon: "newspaper" }
            ]

            HomeButton {
                id: menuButton

                required property var modelData

                objectName: "home." + modelData.name
                hub: root.hub
                screenId: modelData.screen
                text: modelData.text
                iconName: modelData.icon
                transform: Scale { id: knock; origin.x: menuButton.width / 2; origin.y: menuButton.height / 2 }

                // The chests and keys that fly in knock the treasures' button, each as it lands.
                Connections {
                    target: menuButton.modelData.name === "treasures" ? root.home : null

                    function onStashTouched() { knocking.restart() }
                }
                SequentialAnimation {
                    id: knocking

                    PropertyAction { target: knock; properties: "xScale,yScale"; value: 1 }
                    NumberAnimation {
                        target: knock; properties: "xScale,yScale"; to: 1.2; duration: Theme.paced(100)
                        easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        target: knock; properties: "xScale,yScale"; to: 1; duration: Theme.paced(100)
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }

    Row {
        anchors { left: plate.left; leftMargin: Theme.gapSmall; bottom: parent.bottom; bottomMargin: 32 }
        spacing: 44

        HomeButton {
            objectName: "home.chat"
            hub: root.hub
            screenId: MenuScreen.Chat
            opensScreen: false
            text: "گفتگو"
            iconName: "chat-bubble"
            tone: Theme.blue
            locked: root.home.chatLocked
            onClicked: root.hub.ButtonChat()
        }

        HomeButton {
            objectName: "home.alliance"
            hub: root.hub
            screenId: MenuScreen.Alliance
            opensScreen: false
            text: "اتحاد"
            iconName: "black-flag"
            tone: Theme.green
            onClicked: root.hub.ButtonAlliance()
        }
    }

    Column {
        id: modes

        anchors { right: parent.right; rightMargin: root.edge; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: 22

        ModeTile {
            objectName: "home.scenarios"
            hub: root.hub
            screenId: MenuScreen.Scenarios
            text: "سناریوها"
            subtitle: "نقش‌ها و قوانین هر بازی"
            iconName: "scroll-unfurled"
            tone: Qt.darker(Theme.plum, 1.15)
            onClicked: root.hub.Open(screenId)
        }

        ModeTile {
            objectName: "home.live"
            hub: root.hub
            screenId: MenuScreen.LiveGames
            text: "پخش زنده"
            subtitle: "تماشای بازی‌های در جریان"
            iconName: "tv"
            tone: Qt.darker(Theme.blue, 2.2)
            onClicked: root.hub.Open(screenId)
        }

        ModeTile {
            objectName: "home.friendly"
            hub: root.hub
            screenId: MenuScreen.FriendlyLobbies
            text: "بازی دوستانه"
            subtitle: "میز خودتان را بچینید"
            iconName: "round-table"
            tone: Theme.felt
            onClicked: root.hub.Open(screenId)
        }

        ModeTile {
            objectName: "home.play"
            hub: root.hub
            screenId: MenuScreen.ScenarioSelector
            text: "شروع بازی"
            subtitle: "بازی امتیازی"
            iconName: "revolver"
            tone: Theme.amber
            primary: true
            onClicked: root.hub.JoinRankedMatchButton()
        }
    }

    Binding {
        target: root.home
        property: "playPosition"
        value: Qt.point(root.edge + 250, root.height - Theme.margin - 98)
    }

    Binding {
        target: root.home
        property: "stashPosition"
        value: Qt.point(root.width - root.edge - 370, 274)
    }

    Row {
        anchors { right: modes.right; top: parent.top; topMargin: 150 }
        spacing: Theme.gapSmall + 4

        HomeButton {
            objectName: "home.settings"
            hub: root.hub
            screenId: MenuScreen.Settings
            iconName: "cog"
            size: Theme.touch
        }

        Repeater {
            model: shop.visible ? root.home.supplyThumbs : []

            ButtonBase {
                id: thumb

                required property int index
                required property BannerThumb modelData
                readonly property bool still: Kit.ambience?.still ?? true

                objectName: "home.supply." + index
                width: 170
                height: 206
                onClicked: root.hub.Open(MenuScreen.Shop)

                Card { anchors.fill: parent; highlighted: true }

                Picture {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    width: 104
                    height: 104
                    source: thumb.modelData.picture
                }
                Label {
                    objectName: "home.supply." + thumb.index + ".name"
                    anchors { left: parent.left; right: parent.right; margins: 8 }
                    y: 116
                    text: thumb.modelData.name
                    size: Theme.fontTiny
                    bold: true
                    centered: true
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "home.supply." + thumb.index + ".expiry"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
                    visible: thumb.modelData.timed
                    // At rest it steps by the minute, so that a still screen draws once a minute, not each second.
                    readonly property int remaining: thumb.modelData.deadline.secondsLeft
                    text: Kit.TimeText(thumb.still ? Math.ceil(remaining / 60) * 60 : remaining, true)
                    size: Theme.fontTiny
                    bold: true
                    centered: true
                    color: Theme.gold
                }

                // The badge pops up now and then, a glint runs over it, and it goes again.
                Item {
                    id: badgePlace

                    anchors { top: parent.top; right: parent.right; margins: -14 }
                    width: badge.width
                    height: badge.height
                    visible: thumb.modelData.badge !== ""
                    scale: 0

                    Chip {
                        id: badge

                        objectName: "home.supply." + thumb.index + ".badge"
                        text: thumb.modelData.badge
                        tone: Theme.red
                        clip: true

                        Glow {
                            id: glint

                            width: 60
                            height: 60
                            x: badge.width - width / 2
                            y: badge.height - height / 2
                            color: Theme.alpha(Theme.text, 0.6)
                        }
                    }
                }
                SequentialAnimation {
                    running: badgePlace.visible && !thumb.still
                    loops: Animation.Infinite
                    onRunningChanged: if (!running) badgePlace.scale = 0

                    PauseAnimation { duration: 10000 }
                    NumberAnimation {
                        target: badgePlace; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutBack
                    }
                    PauseAnimation { duration: 500 }
                    SequentialAnimation {
                        ParallelAnimation {
                            NumberAnimation { target: glint; property: "x"; to: -16 - glint.width / 2; duration: 1000 }
                            NumberAnimation { target: glint; property: "y"; to: -34 + glint.height / 2; duration: 1000 }
                        }
                        ParallelAnimation {
                            NumberAnimation {
                                target: glint; property: "x"; to: badge.width - glint.width / 2; duration: 1000
                            }
                            NumberAnimation {
                                target: glint; property: "y"; to: badge.height - glint.height / 2; duration: 1000
                            }
                        }
                    }
                    NumberAnimation {
                        target: badgePlace; property: "scale"; to: 0; duration: 1000; easing.type: Easing.InBack
                    }
                }
            }
        }
    }

    StatusBarView {
        model: root.hub.statusBar
        hub: root.hub
        visible: !model.lifted
    }
}
