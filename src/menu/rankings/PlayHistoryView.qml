pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The last games, newest first: how each ended, what it brought and how long it lasted.
Panel {
    id: root

    required property PanelPlayHistory model

    objectName: "history"
    manager: model
    title: "تاریخچه بازی‌ها"
    iconName: "backward-time"
    tint: Theme.blue

    GridPane {
        id: grid

        anchors.fill: parent
        loading: root.model.loading
        emptyText: "هنوز بازی‌ای انجام نداده‌ای"
        emptyIcon: "backward-time"
        model: root.model.cards
        cellWidth: Math.floor(width / Math.max(1, Math.floor(width / 780)))
        cellHeight: 400

        delegate: Item {
            id: cell

            required property var modelData
            required property int index

            objectName: "history." + modelData.key
            width: grid.cellWidth
            height: grid.cellHeight

            Card {
                id: plate

                anchors { fill: parent; margins: Theme.gapSmall }
                highlighted: cell.modelData.won
                tone: cell.modelData.won ? "#3f2a1c" : Theme.raised

                // The champion of that game, against a lamp of the side's colour.
                RoundRect {
                    id: lamp

                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
                    width: 250
                    radius: Theme.radius - 6
                    gradient: Gradient {
                        GradientStop { position: 0; color: cell.modelData.won ? "#DEC082" : Theme.plum }
                        GradientStop { position: 1; color: Theme.night }
                    }
                    Picture {
                        anchors { fill: parent; margins: 6 }
                        source: cell.modelData.champion
                        fillMode: Image.PreserveAspectFit
                    }
                }

                ColumnLayout {
                    anchors { left: lamp.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
                    spacing: 6

                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: cell.modelData.title
                            size: Theme.fontLarge
                            bold: true
                            color: cell.modelData.won ? Theme.gold : Theme.text
                            elide: Text.ElideRight
                        }
                        Chip {
                            objectName: cell.objectName + ".cleanSheet"
                            visible: cell.modelData.cleanSheet
                            iconName: "crown"
                            tone: cell.modelData.won ? Theme.green : Theme.red
                            text: "کلین شیت"
                        }
                    }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Chip { text: cell.modelData.scenario; iconName: "round-table" }
                        Chip { text: cell.modelData.type; iconName: "podium-winner"; tone: Theme.plum }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: cell.modelData.side + " · " + cell.modelData.role
                        color: Theme.textMuted
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        spacing: Theme.gap
                        Repeater {
                            model: [
                                { icon: "Trophy", value: cell.modelData.trophies, tint: cell.modelData.won ? "#00D185" : Theme.text },
                                { icon: "Coin", value: cell.modelData.coins, tint: Theme.text },
                                { icon: "Xp", value: cell.modelData.experience, tint: Theme.text }
                            ]
                            delegate: Row {
                                id: figure

                                required property var modelData

                                spacing: 6
                                CurrencyIcon { currency: figure.modelData.icon; size: 44 }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: figure.modelData.value
                                    bold: true
                                    color: figure.modelData.tint
                                }
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                    RichLabel {
                        Layout.fillWidth: true
                        markup: cell.modelData.duration
                        size: Theme.fontSmall
                    }
                    Label {
                        text: "\u2066" + cell.modelData.date + "\u2069"
                        size: Theme.fontSmall
                        color: Theme.textFaint
                    }
                }
            }
        }
    }
}
