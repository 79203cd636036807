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
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: cards.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: cards

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap

                    Repeater {
                        model: root.model.cards

                        ButtonBase {
                            id: card

                            required property var modelData
                            readonly property bool showing: modelData.nameEn === root.model.showingTheme

                            objectName: "themes.card." + modelData.nameEn
                            width: 270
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
