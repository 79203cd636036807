pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The players and their roles, on a sheet that slides in from the left edge, with a handle that stays in reach.
Item {
    id: root

    required property RefereeCtr model

    opacity: model.open ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.slow } }

    Card {
        id: sheet

        objectName: "refereeList"
        // Clear of the day board above and of the table's buttons below.
        x: root.model.listOpen ? -radius : -width
        y: 120
        width: 500
        height: 796
        tone: Theme.alpha(Theme.surface, 0.96)
        border { width: 3; color: Theme.goldDeep }

        Behavior on x { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutQuad } }

        InputShield {}

        ListPane {
            id: list

            anchors { fill: parent; margins: Theme.gapSmall + 2; rightMargin: sheet.radius + Theme.gapSmall }
            spacing: 6
            model: root.model.players
            emptyText: "بازیکنی پشت میز نیست"
            emptyIcon: "users"

            delegate: ButtonBase {
                id: row

                required property var modelData

                objectName: "refereeList.seat" + modelData.position
                width: list.width
                // Twelve rows still fit without scrolling.
                height: Math.max(58, (list.height + list.spacing) / Math.max(10, list.count) - list.spacing)
                onClicked: root.model.SelectPlayer(modelData.userTag)

                RefereePlayerRow { anchors.fill: parent; player: row.modelData }
            }
        }
    }

    IconButton {
        anchors { bottom: sheet.bottom; bottomMargin: Theme.gapLarge }
        objectName: "refereeList.handle"
        x: sheet.x + sheet.width + Theme.gap + 6
        iconName: root.model.listOpen ? "forward" : "users"
        text: "بازیکن ها"
        tone: Theme.blue
        onClicked: root.model.OpenLeftPanel()
    }
}
