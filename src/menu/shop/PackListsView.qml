pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property PanelShops model
    readonly property var packs: [root.model.gemPacks, root.model.coinPacks, root.model.lifePacks][root.model.list]
    readonly property string currency: ["Gem", "Coin", "Life"][root.model.list]

    objectName: "packLists"
    manager: model
    title: "فروشگاه"
    iconName: "shop"
    tint: Theme.gold
    header: Tabs {
        objectName: "packLists.tabs"
        titles: ["بسته های الماس", "بسته های سکه", "بسته های انرژی"]
        current: root.model.list
        activeColor: "#F6E19C"
        idleColor: "#BEB5B6"
        onPicked: index => root.model.Goto(index)
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.model.loading
    }
    Label {
        anchors.centerIn: parent
        visible: !root.model.loading && root.packs.length === 0
        text: "بسته‌ای برای فروش نیست"
        color: Theme.textMuted
    }

    Flickable {
        // The row reads from the right: it opens, on each tab, with its first pack in view.
        readonly property var shown: root.packs

        function rest() { contentX = Math.max(0, contentWidth - width) }

        anchors { fill: parent; bottomMargin: note.visible ? note.height + Theme.gap : 0 }
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        onContentWidthChanged: rest()
        onWidthChanged: rest()
        onShownChanged: rest()

        Row {
            id: row

            spacing: Theme.gapLarge

            Repeater {
                model: root.packs

                Card {
                    id: pack

                    required property var modelData

                    objectName: "packLists.pack" + modelData.index
                    width: 360
                    height: 560
                    highlighted: modelData.badge !== ""

                    ColumnLayout {
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: Theme.gapSmall

                        // Its line is kept on every pack, so that the packs' names stand level.
                        Chip {
                            Layout.alignment: Qt.AlignHCenter
                            opacity: pack.modelData.badge !== "" ? 1 : 0
                            text: pack.modelData.badge
                            tone: Theme.red
                        }
                        Picture {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 200
                            Layout.preferredHeight: 200
                            source: Art.ShopPack(root.currency, pack.modelData.index)
                        }
                        Label {
                            Layout.fillWidth: true
                            text: pack.modelData.name
                            bold: true
                            centered: true
                            color: Theme.gold
                        }
                        Label {
                            Layout.fillWidth: true
                            text: pack.modelData.text
                            centered: true
                        }
                        Item { Layout.fillHeight: true }
                        PriceButton {
                            Layout.fillWidth: true
                            text: "\u2066" + pack.modelData.price + "\u2069"
                            look: PriceButton.Disabled
                            enabled: false
                        }
                    }
                }
            }
        }
    }

    Label {
        id: note

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: root.model.list === PanelShops.Gems
        text: "واحد قیمت بسته های الماس تومان است."
        color: Theme.textMuted
    }
}
