pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// A running game: who plays it, since when, and the ways in.
CardCell {
    id: root

    required property LiveGamesPanel panel
    // A LiveGameItem.
    required property var card

    objectName: "live." + card.game.GameId
    shown: !panel.loading
    staggered: card.friendly ? 0 : 5

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Chip { text: "زنده"; iconName: "aerial-signal"; tone: Theme.danger }
            Title { Layout.fillWidth: true; text: root.card.scenarioName; size: Theme.fontLarge + 2; centered: false }
            Chip { text: root.card.game.RefereeCount + " ناظر"; iconName: "whistle" }
            Chip { text: root.card.game.SpectatorCount + " تماشاگر"; iconName: "eye"; tone: Theme.moon }
        }

        Item {
            id: cast

            // Two rows, which five players fill as three and two.
            readonly property int columns: Math.max(3, Math.ceil(players.count / 2))

            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                id: seats

                anchors.centerIn: parent
                columns: cast.columns
                spacing: 8

                Repeater {
                    id: players

                    model: root.card.game.Players

                    LivePlayer {
                        required property var modelData

                        width: Math.min(170, (cast.width + seats.spacing) / cast.columns - seats.spacing)
                        height: (cast.height - seats.spacing) / 2
                        player: modelData
                        onClicked: root.panel.ShowPlayer(modelData.Tag)
                    }
                }
            }
        }

        RowLayout {
            Layout.topMargin: 4
            spacing: Theme.gapSmall

            Column {
                Layout.fillWidth: true
                spacing: -6

                Label {
                    width: parent.width
                    visible: root.card.friendly
                    text: "سازنده : \u2068" + root.card.game.Creator + "\u2069"
                    size: Theme.fontSmall
                    color: Theme.gold
                }

                RichLabel {
                    width: parent.width
                    visible: !markup.empty
                    markup: root.card.ageGroup
                    size: Theme.fontSmall
                }

                RichLabel {
                    width: parent.width
                    markup: root.card.startTime
                    size: Theme.fontSmall
                    color: Theme.textMuted
                }
            }

            Button {
                objectName: "referee"
                visible: root.card.canReferee
                text: "نظارت"
                iconName: "whistle"
                tone: Theme.plum
                onClicked: root.panel.Referee(root.card.game.GameId)
            }

            Button {
                objectName: "watch"
                text: "تماشا"
                iconName: "eye"
                tone: Theme.blue
                onClicked: root.panel.Watch(root.card.game.GameId)
            }
        }
    }
}
