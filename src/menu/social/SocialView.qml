pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// Friends, the requests received and the blocked players, one tab each.
Panel {
    id: root

    required property SocialPanel model

    objectName: "social"
    manager: model
    title: "دوستان"
    iconName: "three-friends"
    tint: Theme.green
    header: Tabs {
        objectName: "social.tabs"
        markerDuration: Theme.paced(200)
        markerEasing: Easing.InOutCubic
        titles: ["دوستان", "درخواست‌ها", "لیست سیاه"]
        current: root.model.tabs.current
        onPicked: index => root.model.tabs.Pick(index)

        Badge {
            x: parent.width / 3 * 1 + 24
            y: -6
            count: root.model.requestCount
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Row {
            Layout.alignment: Qt.AlignLeft
            visible: root.model.tabs.current === SocialPanel.Friends && !root.model.loading
            spacing: Theme.gap

            Chip {
                objectName: "social.count"
                iconName: "three-friends"
                markup: root.model.friendCounter
            }
            Chip {
                objectName: "social.online"
                iconName: "user"
                tone: Theme.green
                text: "آنلاین : " + root.model.onlineCount
            }
        }

        CardGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellHeight: 170
            model: root.model.rows
            loading: root.model.loading
            emptyText: root.model.emptyText
            emptyIcon: "three-friends"
            // A friend, a request or a block that goes fades out.
            fadesOut: true
            delegate: CardCell {
                id: cell

                required property var card

                objectName: "social." + card.tag
                shown: !root.model.loading
                staggered: 11

                PlayerRow {
                    anchors.fill: parent
                    objectName: cell.objectName + ".row"
                    line: cell.card
                    trophies: cell.card.trophies
                    onTapped: root.model.ShowProfile(cell.card.tag)
                    onActed: action => root.model.Act(cell.card.tag, action)
                }
            }
        }
    }
}
