pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property PanelTreasure model

    objectName: "treasures"
    manager: model
    title: "صندوق‌ها"
    iconName: "locked-chest"
    tint: Theme.gold
    header: Row {
        spacing: Theme.gapLarge

        Repeater {
            model: [
                { key: "GoldenKey", count: root.model.goldenKeys },
                { key: "SilverKey", count: root.model.silverKeys },
                { key: "WoodenKey", count: root.model.bronzeKeys }
            ]
            delegate: Row {
                id: keys

                required property var modelData

                objectName: "treasures.keys." + modelData.key
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapSmall

                CurrencyIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    currency: keys.modelData.key
                    size: 64
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2066" + keys.modelData.count + "\u2069"
                    size: Theme.fontLarge
                    bold: true
                }
            }
        }

        WalletView {
            objectName: "treasures.wallet"
            anchors.verticalCenter: parent.verticalCenter
            model: root.model.status
            stage: root
        }
    }

    component Space: Card {
        id: card

        required property var modelData
        readonly property string state: modelData.state
        readonly property var button: modelData.button

        objectName: "treasures.space" + modelData.space
        implicitWidth: 460
        implicitHeight: 640
        sunken: state === "empty"
        highlighted: state === "ready"

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                text: card.modelData.name
                size: Theme.fontLarge
                bold: true
                centered: true
                color: Theme.gold
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Chest {
                    anchors.centerIn: parent
                    visible: card.modelData.chest !== ""
                    kind: card.modelData.chest
                    animation: card.modelData.animation
                    hammerDown: root.model.hammerDown
                    strikes: root.model.strikes
                }
                Icon {
                    anchors.centerIn: parent
                    visible: card.state === "locked"
                    name: "padlock"
                    size: 200
                    color: Theme.textMuted
                }
                Column {
                    anchors.centerIn: parent
                    visible: card.state === "empty"
                    spacing: Theme.gap

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "locked-chest"
                        size: 160
                        color: Theme.alpha(Theme.textMuted, 0.35)
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "جایگاه خالی"
                        color: Theme.textMuted
                    }
                }
                Chip {
                    anchors { top: parent.top; left: parent.left }
                    visible: card.modelData.boost !== ""
                    text: "\u2066" + card.modelData.boost + "\u2069"
                    iconName: "speedometer"
                    tone: Theme.green
                }
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: card.modelData.status
                centered: true
                color: card.state === "ready" ? Theme.green : Theme.textMuted
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 56
                spacing: Theme.gapSmall
                visible: !card.modelData.timer.empty

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "hourglass"
                    size: 40
                    color: Theme.gold
                }
                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    markup: card.modelData.timer
                    wrapMode: Text.NoWrap
                    size: Theme.fontLarge
                }
            }
            PriceButton {
                objectName: "treasures.button" + card.modelData.space
                Layout.fillWidth: true
                visible: card.button.text !== undefined && card.button.text !== ""
                text: card.button.text ?? ""
                price: card.button.price ?? ""
                currency: card.button.currency ?? ""
                // Each key in the colour of its metal.
                priceColor: ({ Gem: Theme.moon, GoldenKey: Theme.gold, SilverKey: "#dfe4ea", WoodenKey: "#e0a86e" })[currency]
                            ?? Theme.text
                look: card.button.look ?? PriceButton.Normal
                interactable: !root.model.busy || card.button.look === PriceButton.Disabled
                onClicked: root.model.Tap(card.modelData.space)
            }
            Item {
                Layout.preferredHeight: Theme.touch
                visible: !(card.button.text !== undefined && card.button.text !== "")
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Repeater {
            model: root.model.slots
            delegate: Space {}
        }
    }
}
