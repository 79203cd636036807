pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property ThemesSaleController model

    objectName: "themes"
    manager: model
    title: "تم‌های قهرمان"
    header: WalletView {
        objectName: "themesSale.wallet"
        model: root.model.status
        stage: root
    }
    iconName: "tie"
    tint: Theme.purple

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
                text: "تمی برای این قهرمان نیست"
                color: Theme.textMuted
                centered: true
            }

            Flickable {
                id: strip

                objectName: "themes.strip"
                // Room for the gilded card's halo, which the clip would cut.
                readonly property int pad: Theme.gap
                readonly property int count: root.model.cards.length
                // Cards narrow a little before the row has to scroll.
                readonly property real cardWidth: count === 0 ? 270
                    : Math.max(220, Math.min(270, (width - 2 * pad - (count - 1) * cards.spacing) / count))

                // The row reads from the right: at rest its first card is in view, and a row that fits is centred.
                function rest() { contentX = Math.max(0, contentWidth - width) }

                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: Math.max(width, cards.implicitWidth + 2 * pad)
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                onContentWidthChanged: rest()
                onWidthChanged: rest()

                Row {
                    id: cards

                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Repeater {
                        model: root.model.cards

                        ButtonBase {
                            id: card

                            required property var modelData
                            readonly property bool showing: modelData.nameEn === root.model.showingTheme

                            objectName: "themes.card." + modelData.nameEn
                            width: strip.cardWidth
                            height: 480
                            enabled: !root.model.busy
                            onClicked: root.model.SelectTheme(modelData.nameEn)

                            Card {
                                anchors.fill: parent
                                highlighted: card.showing
                                tone: card.modelData.worn ? Theme.felt : Theme.raised

                                ColumnLayout {
                                    anchors { fill: parent; margins: Theme.gapSmall }
                                    spacing: Theme.gapSmall

                                    Picture {
                                        Layout.fillWidth: true
                                        Layout.fillHeight: true
                                        source: card.modelData.picture
                                        opacity: card.modelData.locked ? 0.6 : 1
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: card.modelData.nameFa
                                        bold: true
                                        centered: true
                                    }
                                    RichLabel {
                                        Layout.fillWidth: true
                                        visible: card.modelData.locked
                                        markup: card.modelData.access
                                        horizontalAlignment: Text.AlignHCenter
                                        size: Theme.fontSmall
                                        color: Theme.textMuted
                                    }
                                    Chip {
                                        Layout.alignment: Qt.AlignHCenter
                                        visible: card.modelData.worn
                                        text: "پوشیده"
                                        iconName: "check"
                                        tone: Theme.success
                                    }
                                }

                                Icon {
                                    anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
                                    visible: card.modelData.locked
                                    name: "lock"
                                    size: 56
                                    color: Theme.gold
                                }
                            }
                        }
                    }
                }
            }

            BuyButton {
                objectName: "themes.buy"
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.cards.length > 0
                model: root.model.button
                enabled: !root.model.busy
            }
        }

        Item {
            Layout.preferredWidth: 560
            Layout.fillHeight: true

            PulseGlow {
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                count: root.model.glows
            }
            ChampionShowcaseView {
                anchors.fill: parent
                stage: root.model.stage
            }
        }
    }
}
