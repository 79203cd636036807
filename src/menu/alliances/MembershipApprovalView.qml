pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The requests to join, each accepted or rejected in its row.
Popup {
    id: root

    required property MembershipApproval model

    objectName: "approval"
    manager: model
    title: "درخواست‌های عضویت"
    tone: Theme.blue
    boxWidth: 1300

    CardGrid {
        Layout.fillWidth: true
        Layout.preferredHeight: 600
        cellHeight: 240
        model: root.model.rows
        loading: root.model.loading
        emptyText: "درخواست عضویتی وجود ندارد"
        emptyIcon: "users"
        delegate: CardCell {
            id: cell

            required property var card

            objectName: "approval." + card.line.tag
            shown: !root.model.loading

            PlayerRow {
                anchors.fill: parent
                objectName: cell.objectName + ".row"
                line: cell.card.line
                trophies: cell.card.trophy
                enabled: !root.model.busy
                onTapped: root.model.ShowProfile(cell.card.line.tag)
                onActed: action => root.model.Act(cell.card.line.tag, action)
            }
        }
    }
}
