pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The players and their roles, on a sheet that rises over the felt between the sofas, so that it hides no seat. It
// holds two columns in the table's order and is as tall as its rows.
Item {
    id: root

    required property RefereeCtr model
    readonly property int count: model.players.length
    readonly property int rows: Math.max(1, Math.ceil(count / 2))
    readonly property real rowHeight: 58
    readonly property real columnWidth: 430

    opacity: model.open ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.slow } }

    Card {
        id: sheet

        objectName: "refereeList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.model.listOpen ? parent.height - height - Theme.gap : parent.height + Theme.gap
        width: 2 * root.columnWidth + 3 * Theme.gapSmall
        height: root.count > 0 ? root.rows * (root.rowHeight + 6) - 6 + 2 * Theme.gapSmall : 260
        tone: Theme.alpha(Theme.surface, 0.96)
        border { width: 3; color: Theme.goldDeep }

        Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutQuad } }

        InputShield {}

        ListState {
            visible: root.count === 0
            text: "بازیکنی پشت میز نیست"
            iconName: "users"
        }

        Grid {
            anchors { fill: parent; margins: Theme.gapSmall }
            // Down one column and then the next, from the side where seat 1 sits.
            LayoutMirroring.enabled: RoomLayout.seatsRightToLeft
            LayoutMirroring.childrenInherit: true
            flow: Grid.TopToBottom
            rows: root.rows
            columnSpacing: Theme.gapSmall
            rowSpacing: 6

            Repeater {
                model: root.model.players

                ButtonBase {
                    id: row

                    required property var modelData

                    objectName: "refereeList.seat" + modelData.position
                    width: root.columnWidth
                    height: root.rowHeight
                    onClicked: root.model.SelectPlayer(modelData.userTag)

                    RefereePlayerRow { anchors.fill: parent; player: row.modelData }
                }
            }
        }
    }

    IconButton {
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        objectName: "refereeList.handle"
        // Beside the sheet, on the side away from the referees' own buttons.
        x: (parent.width - sheet.width) / 2 - width - Theme.gap
        iconName: root.model.listOpen ? "down" : "users"
        text: "بازیکن‌ها"
        tone: Theme.blue
        onClicked: root.model.OpenLeftPanel()
    }
}
