pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property CharacterBox model

    objectName: "champions"
    manager: model
    title: "قهرمانان"
    header: WalletView {
        objectName: "championBox.wallet"
        model: root.model.status
        stage: root
    }
    iconName: "spy"
    tint: Theme.red

    Spinner {
        anchors.centerIn: parent
        visible: root.model.loading
    }

    Label {
        anchors.centerIn: parent
        visible: !root.model.loading && root.model.cards.length === 0
        text: "قهرمانی برای نمایش نیست"
        color: Theme.textMuted
    }

    Flickable {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
        visible: !root.model.loading
        contentHeight: grid.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: grid

            // As many across as fit at the smallest card, in rows of even length so that none is left alone
            // below; the cards grow to fill the width, up to their full size.
            readonly property int count: root.model.cards.length
            readonly property int widest: Math.max(1, Math.floor((parent.width + Theme.gap) / (240 + Theme.gap)))
            readonly property int rows: Math.max(1, Math.ceil(count / widest))
            readonly property real cardWidth: Math.min(300, Math.floor((parent.width - (columns - 1) * Theme.gap) / columns))

            anchors.horizontalCenter: parent.horizontalCenter
            columns: Math.max(1, Math.ceil(count / rows))
            spacing: Theme.gap

            Repeater {
                model: root.model.cards

                ButtonBase {
                    id: card

                    required property var modelData
                    readonly property bool breaking: root.model.breaking === modelData.nameEn
                    readonly property bool locked: modelData.card !== "open" || breaking
                    // The lock has given way, and the card clears.
                    readonly property bool broken: breaking && root.model.breakStep === 2

                    objectName: "champions.card." + modelData.nameEn
                    width: grid.cardWidth
                    height: grid.cardWidth * 1.4
                    onClicked: root.model.Tap(modelData.nameEn)

                    Card {
                        anchors.fill: parent
                        highlighted: card.modelData.active

                        ColumnLayout {
                            anchors { fill: parent; margins: Theme.gapSmall }
                            spacing: 4

                            Picture {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                source: card.modelData.picture
                                opacity: card.locked && !card.broken ? 0.4 : 1

                                Behavior on opacity { NumberAnimation { duration: Theme.paced(1000) } }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: card.modelData.nameFa
                                size: Theme.fontLarge
                                bold: true
                                centered: true
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignHCenter
                                spacing: Theme.gapSmall

                                Icon {
                                    name: card.modelData.citizen ? "law-star" : "fedora"
                                    color: card.modelData.citizen ? Theme.moon : Theme.danger
                                    size: 36
                                }
                                Label {
                                    text: card.modelData.rank
                                    size: Theme.fontSmall
                                    color: Theme.textMuted
                                }
                            }
                            Chip {
                                Layout.alignment: Qt.AlignHCenter
                                Layout.maximumWidth: parent.width
                                text: card.modelData.chip
                                iconName: card.locked ? "lock" : ""
                                tone: card.modelData.active ? Theme.success : card.locked ? Theme.grey : Theme.gold
                            }
                            // What breaking the lock costs. Its line is kept on every card, so that the portraits
                            // and names of a row stand level.
                            Row {
                                objectName: card.objectName + ".unlockCost"
                                Layout.alignment: Qt.AlignHCenter
                                opacity: card.locked && !card.broken && card.modelData.unlockCost > 0 ? 1 : 0
                                spacing: 4

                                CurrencyIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    currency: "Gem"
                                    size: 32
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "\u2066" + card.modelData.unlockCost + "\u2069"
                                    size: Theme.fontSmall
                                    bold: true
                                }
                            }
                        }

                        Icon {
                            id: padlock

                            // Runs from 0 to 1 while the padlock shakes, dying away.
                            property real shaking

                            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                            // Gone at once as the lock breaks; only the dimming fades.
                            visible: card.locked && !card.broken
                            name: "lock"
                            size: 64
                            color: Theme.gold
                            transform: Translate {
                                readonly property real reach: 20 * (1 - padlock.shaking)

                                x: reach * Math.sin(padlock.shaking * 30 * 2 * Math.PI)
                                y: reach * 0.6 * Math.sin(padlock.shaking * 23 * 2 * Math.PI + 1.3)
                            }

                            NumberAnimation on shaking {
                                running: card.breaking && root.model.breakStep === 1
                                from: 0
                                to: 1
                                duration: Theme.paced(2000)
                            }
                        }

                        StarBurst {
                            anchors.centerIn: padlock
                            live: card.breaking
                            count: card.broken ? 1 : 0
                        }
                    }
                }
            }
        }
    }
}
