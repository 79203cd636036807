pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui

// The top players, the player's league and his friends, with his own place beneath the board.
Panel {
    id: root

    required property PanelRanking model

    objectName: "ranking"
    manager: model
    title: "برترین‌ها"
    iconName: "podium-winner"
    tint: Theme.amber
    header: Tabs {
        objectName: "ranking.tabs"
        titles: ["برترین‌ها", "لیگ من", "دوستان"]
        current: root.model.tabs.current
        onPicked: index => root.model.tabs.Pick(index)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        // The league's emblem and name, on the league's board only.
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap
            visible: root.model.tabs.current === PanelRanking.League && root.model.league !== ""
            opacity: visible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.slow } }

            Picture {
                width: 110
                height: 110
                source: Art.LeagueCup(root.model.league)
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "لیگ " + root.model.leagueTitle
                size: Theme.fontLarge
                bold: true
                color: Theme.gold
            }
        }

        CardGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellHeight: 170
            model: root.model.rows
            loading: root.model.loading
            emptyText: root.model.emptyText
            emptyIcon: "podium-winner"
            delegate: CardCell {
                id: cell

                required property var card

                objectName: "ranking." + card.tag
                shown: !root.model.loading
                staggered: 15

                PlayerRow {
                    anchors.fill: parent
                    objectName: cell.objectName + ".row"
                    line: cell.card
                    highlighted: cell.card.tag === root.model.ownTag
                    trophies: cell.card.trophies
                    onTapped: root.model.ShowProfile(cell.card.tag)
                }
            }
        }

        // The player's own place on the board shown.
        PlayerRow {
            objectName: "ranking.own"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            visible: root.model.ownShown
            opacity: visible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.slow } }
            tone: Theme.plum
            line: root.model.own
            trophies: root.model.own.trophies
            onTapped: root.model.ShowProfile(root.model.own.tag)
        }
    }
}
