pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property UIController hub
    readonly property HomeScreen home: hub.home
    // Wide screens keep the buttons within reach of the middle.
    readonly property real edge: Theme.margin + (width - 1920) * 0.12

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
                required property var modelData

                objectName: "home." + modelData.name
                hub: root.hub
                screenId: modelData.screen
                text: modelData.text
                iconName: modelData.icon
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
            iconName: root.home.chatLocked ? "lock" : "chat-bubble"
            tone: root.home.chatLocked ? Theme.grey : Theme.blue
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
                required property var modelData

                objectName: "home.supply." + index
                width: 140
                height: 140
                onClicked: root.hub.Open(MenuScreen.Shop)

                Card { anchors.fill: parent; highlighted: true }

                Picture {
                    anchors { fill: parent; margins: 10 }
                    source: Art.Reward(thumb.modelData.ImageType, thumb.modelData.Image)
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
