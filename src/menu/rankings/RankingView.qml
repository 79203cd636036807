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
        markerDuration: Theme.paced(200)
        markerEasing: Easing.InOutCubic
        titles: ["برترین‌ها", "لیگ من", "دوستان"]
        // Each board comes in whole before another is asked for.
        interactable: !root.model.entering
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
            objectName: "ranking.league"
            // It fades out as well as in, and gives its room back only once it has gone.
            visible: opacity > 0
            opacity: root.model.tabs.current === PanelRanking.League && root.model.league !== "" ? 1 : 0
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
                readonly property int rank: card.position
                readonly property bool grows: rank <= 15

                // The first fifteen grow in one after another, each from a little more of its size; the rest wait
                // for them.
                function enter() {
                    if (grows)
                        growth.restart()
                }

                objectName: "ranking." + card.tag
                shown: !root.model.loading
                opacity: root.model.entering && !grows ? 0 : 1
                Component.onCompleted: {
                    if (root.model.entering)
                        enter()
                }

                Connections {
                    target: root.model
                    function onEntranceStarted() { cell.enter() }
                }

                SequentialAnimation {
                    id: growth

                    PropertyAction { target: cell; property: "visible"; value: false }
                    PropertyAction { target: cell; property: "scale"; value: 0.05 * cell.rank }
                    PauseAnimation { duration: Theme.paced(100 * cell.rank) }
                    PropertyAction { target: cell; property: "visible"; value: true }
                    NumberAnimation {
                        target: cell
                        property: "scale"
                        to: 1
                        duration: Theme.paced(1000)
                        easing.type: Easing.OutBack
                    }
                    ScriptAction { script: row.sparkle() }
                }

                PlayerRow {
                    id: row

                    anchors.fill: parent
                    objectName: cell.objectName + ".row"
                    line: cell.card
                    highlighted: cell.card.tag === root.model.ownTag
                    trophies: cell.card.trophies
                    onTapped: root.model.ShowProfile(cell.card.tag)
                }
            }
        }

        // The player's own place on the board shown, fading in after the first rows.
        PlayerRow {
            id: own

            objectName: "ranking.own"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            visible: root.model.ownShown
            tone: Theme.plum
            line: root.model.own
            trophies: root.model.own.trophies
            onTapped: root.model.ShowProfile(root.model.own.tag)

            Connections {
                target: root.model
                function onEntranceStarted() { ownEntrance.restart() }
            }

            SequentialAnimation {
                id: ownEntrance

                PropertyAction { target: own; property: "opacity"; value: 0 }
                PauseAnimation { duration: Theme.paced(700) }
                NumberAnimation { target: own; property: "opacity"; to: 1; duration: Theme.paced(1000) }
            }
        }
    }
}
