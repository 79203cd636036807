pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Particles
import Vuskhold.Assets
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
                            interactable: !root.model.busy
                            onClicked: root.model.SelectTheme(modelData.nameEn)

                            Card {
                                anchors.fill: parent
                                highlighted: card.showing
                                tone: card.modelData.worn ? Theme.felt : Theme.raised

                                // The light at the card's foot, dimmed while it is locked.
                                Glow {
                                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                                    width: parent.width * 1.2
                                    height: parent.height * 0.22
                                    color: Theme.purple
                                    opacity: (card.modelData.locked ? 0.274 : 1) * 0.7
                                }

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
                                    // One line for all, so that the portraits and names of the row stand level.
                                    Item {
                                        Layout.fillWidth: true
                                        // A long access line that wraps on a narrow card takes the room it needs.
                                        Layout.preferredHeight: Math.max(worn.implicitHeight, access.visible ? access.implicitHeight : 0)

                                        RichLabel {
                                            id: access

                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width
                                            visible: card.modelData.locked
                                            markup: card.modelData.access
                                            horizontalAlignment: Text.AlignHCenter
                                            size: Theme.fontSmall
                                            color: Theme.textMuted
                                        }
                                        Chip {
                                            id: worn

                                            anchors.centerIn: parent
                                            visible: card.modelData.worn
                                            text: "پوشیده"
                                            iconName: "check"
                                            tone: Theme.success
                                        }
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

                            // Sparks rise along both sides of the card on show, and die away when it leaves.
                            Timer { id: linger; interval: Theme.paced(500) }
                            ParticleSystem {
                                id: sparks

                                running: card.showing || linger.running
                                onRunningChanged: if (!running) reset()
                            }
                            Connections {
                                target: card
                                function onShowingChanged() { if (!card.showing) linger.restart() }
                            }
                            ImageParticle {
                                anchors.fill: parent
                                system: sparks
                                source: Art.Icon("star", Theme.gold)
                                color: Theme.gold
                                colorVariation: 0.2
                                rotationVariation: 180
                            }
                            Repeater {
                                model: 2

                                Emitter {
                                    required property int index

                                    x: index === 0 ? -width / 2 : card.width - width / 2
                                    y: card.height * 0.1
                                    width: 24
                                    height: card.height * 0.8
                                    system: sparks
                                    // As many in the air at any pace.
                                    emitRate: card.showing ? 20 * Kit.pace : 0
                                    lifeSpan: Theme.paced(900)
                                    lifeSpanVariation: Theme.paced(300)
                                    size: 22
                                    sizeVariation: 10
                                    endSize: 2
                                    velocity: PointDirection { y: -70; yVariation: 40; xVariation: 20 }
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
                interactable: !root.model.busy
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
