pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property ReactionsSaleController model

    objectName: "reactions"
    manager: model
    title: "ری‌اکشن‌های قهرمان"
    header: WalletView {
        objectName: "reactionsSale.wallet"
        model: root.model.status
        stage: root
    }
    iconName: "high-five"
    tint: Theme.plum

    RowLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gapLarge

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Title {
                Layout.fillWidth: true
                text: root.model.title
                horizontalAlignment: Text.AlignHCenter
            }

            Label {
                Layout.fillWidth: true
                visible: root.model.cards.length === 0
                text: "ری‌اکشنی برای این قهرمان نیست"
                color: Theme.textMuted
                centered: true
            }

            Flow {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                Repeater {
                    model: root.model.cards

                    ButtonBase {
                        id: card

                        required property var modelData

                        objectName: "reactions.card." + modelData.nameEn.replace(" ", "")
                        width: 250
                        height: 300
                        interactable: !root.model.busy && root.model.acting === ""
                        onClicked: root.model.OnSelectReaction(modelData.nameEn)

                        Card { anchors.fill: parent }

                        // The selection's gilding fades from card to card, under the card's words.
                        Card {
                            anchors.fill: parent
                            highlighted: true
                            color: "transparent"
                            gradient: null
                            opacity: card.modelData.nameEn === root.model.selected ? 1 : 0

                            Behavior on opacity { NumberAnimation { duration: Theme.paced(500) } }
                        }

                        ColumnLayout {
                            anchors { fill: parent; margins: Theme.gapSmall }
                            spacing: 4

                            Picture {
                                Layout.alignment: Qt.AlignHCenter
                                Layout.preferredWidth: 150
                                Layout.preferredHeight: 150
                                source: card.modelData.icon
                                opacity: card.modelData.locked ? 0.4 : 1
                            }
                            Label {
                                Layout.fillWidth: true
                                text: card.modelData.nameFa
                                bold: true
                                centered: true
                            }
                            // Every card names its level, the free ones too.
                            Label {
                                Layout.fillWidth: true
                                objectName: card.objectName + ".level"
                                text: "سطح " + card.modelData.requiredLevel
                                size: Theme.fontSmall
                                // Muted words would sink into the gilding.
                                color: card.modelData.nameEn === root.model.selected ? Theme.text : Theme.textMuted
                                centered: true
                            }
                        }

                        Icon {
                            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
                            visible: card.modelData.locked
                            name: "lock"
                            size: 48
                            color: Theme.gold
                        }
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.cards.length > 0
                spacing: Theme.gap

                Icon {
                    visible: root.model.chargeIcon
                    name: "sparkles"
                    size: 48
                    color: Theme.gold
                }
                RichLabel {
                    objectName: "reactions.charge"
                    wrapMode: Text.NoWrap
                    markup: root.model.chargeLine
                }
            }

            BuyButton {
                objectName: "reactions.buy"
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.cards.length > 0
                model: root.model.button
                interactable: !root.model.busy
            }
        }

        // The preview sits, as the reactions are acted at the table.
        ChampionSeated {
            objectName: "reactions.preview"
            Layout.preferredWidth: 520
            Layout.preferredHeight: 620
            Layout.alignment: Qt.AlignVCenter
            champion: root.model.champion
            theme: root.model.theme
            gesture: root.model.acting
        }
    }
}
