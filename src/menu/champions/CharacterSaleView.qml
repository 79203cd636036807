pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui
import Vuskhold.Wire

Panel {
    id: root

    required property CharacterSaleController model
    readonly property color rankTone: {
        switch (model.rank) {
        case Words.ChampionRank.Normal: return Theme.blue
        case Words.ChampionRank.Rare: return Theme.success
        case Words.ChampionRank.Epic: return Theme.purple
        }
        return Theme.amber
    }

    objectName: "champion"
    manager: model
    title: model.nameFa
    iconName: "spy"
    tint: rankTone
    header: Row {
        spacing: Theme.gap

        Chip {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.rankName !== ""
            text: root.model.rankName
            iconName: "laurels"
            tone: root.rankTone
        }
        WalletView {
            objectName: "championSale.wallet"
            anchors.verticalCenter: parent.verticalCenter
            model: root.model.status
            stage: root
        }
    }

    RowLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gapLarge

        // What the champion is and what it can do, at the start of the line.
        Card {
            Layout.preferredWidth: 780
            Layout.fillHeight: true

            PulseGlow {
                anchors.centerIn: parent
                width: parent.width * 1.2
                height: parent.height * 1.1
                count: root.model.glows
            }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                RowLayout {
                    spacing: Theme.gap

                    Emblem {
                        iconName: root.model.citizen ? "law-star" : "fedora"
                        tone: root.model.citizen ? Theme.blue : Theme.red
                        size: 96
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Title { text: root.model.nameFa }
                        Label {
                            text: root.model.citizen ? "شهروند" : "مافیا"
                            color: root.model.citizen ? Theme.moon : Theme.danger
                        }
                    }
                    LevelBadge {
                        visible: root.model.collected
                        level: root.model.level
                    }
                }

                RichLabel {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 110
                    markup: root.model.story
                    color: Theme.textMuted
                    size: Theme.fontSmall
                }

                Label {
                    visible: !root.model.collected
                    text: "این قهرمان را هنوز نخریده‌ای"
                    color: Theme.gold
                }

                RowLayout {
                    visible: root.model.collected
                    spacing: Theme.gap

                    Label { text: "سطح   " + root.model.level; bold: true }
                    ProgressBar {
                        id: cardBar

                        readonly property real filled: root.model.cardsText === "" ? 1 : root.model.cardsBar

                        objectName: "champion.cards"
                        Layout.fillWidth: true
                        value: filled
                        maximum: root.model.cardsText === "" ? 1 : root.model.cardsNeeded
                        text: root.model.cardsText
                        tone: root.rankTone

                        Behavior on value { id: fill; NumberAnimation { duration: Theme.paced(1000) } }

                        // A new level's cards fill the bar from empty.
                        Connections {
                            target: root.model
                            function onRefilled() {
                                fill.enabled = false
                                cardBar.value = 0
                                fill.enabled = true
                                cardBar.value = Qt.binding(() => cardBar.filled)
                            }
                        }
                    }
                    Icon {
                        visible: root.model.upgradeReady
                        name: "upgrade"
                        color: Theme.success
                        size: 48
                    }
                    Chip {
                        visible: root.model.upgradeReady
                        text: root.model.rewardXp
                        tone: Theme.success
                    }
                }

                Repeater {
                    model: root.model.bars

                    RowLayout {
                        id: bar

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: Theme.gapSmall

                        Icon { name: bar.modelData.icon; size: 40; color: Theme.gold }
                        Label { Layout.preferredWidth: 210; text: bar.modelData.title; size: Theme.fontSmall }
                        ProgressBar {
                            Layout.fillWidth: true
                            value: bar.modelData.value
                            maximum: Math.max(1, bar.modelData.maximum)
                            tone: Theme.gold

                            Behavior on value { NumberAnimation { duration: Theme.paced(1000) } }
                        }
                        RichLabel {
                            Layout.preferredWidth: 150
                            wrapMode: Text.NoWrap
                            markup: bar.modelData.text
                            size: Theme.fontSmall
                        }
                    }
                }

                Item { Layout.fillHeight: true }

                BuyButton {
                    objectName: "champion.buy"
                    Layout.alignment: Qt.AlignHCenter
                    model: root.model.button
                    interactable: !root.model.busy
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChampionShowcaseView {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
                width: height * 0.66
                stage: root.model.stage
            }
            StarBurst {
                anchors.centerIn: parent
                count: root.model.bursts
            }
        }

        // The package of the active champion slides in at the end of the line.
        ColumnLayout {
            id: pack

            Layout.preferredWidth: 300
            Layout.fillHeight: true
            spacing: Theme.gap
            opacity: root.model.packageShown ? 1 : 0
            enabled: root.model.packageShown && !root.model.packageBusy && !root.model.busy
            // Slides in from beyond the line's end, on the left.
            transform: Translate {
                x: root.model.packageShown ? 0 : -250

                Behavior on x { NumberAnimation { duration: Theme.paced(1000); easing.type: Easing.InOutBack } }
            }

            Behavior on opacity { NumberAnimation { duration: Theme.paced(1000) } }

            Item { Layout.fillHeight: true }
            IconButton {
                objectName: "champion.themes"
                Layout.alignment: Qt.AlignHCenter
                iconName: "tie"
                text: "تم‌ها"
                tone: Theme.purple
                size: 150
                onClicked: root.model.OpenThemes()
            }
            IconButton {
                objectName: "champion.reactions"
                Layout.alignment: Qt.AlignHCenter
                iconName: "high-five"
                text: "ری‌اکشن‌ها"
                tone: Theme.plum
                size: 150
                onClicked: root.model.OpenReactions()
            }
            Item { Layout.fillHeight: true }
        }
    }
}
