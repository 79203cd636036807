pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// One rank of the alliance: a header that folds the group, and a row for each of its members.
ColumnLayout {
    id: root

    required property AlliancePanel panel
    required property int group
    property string title

    spacing: Theme.gapSmall

    ButtonBase {
        Layout.fillWidth: true
        objectName: "alliance.group." + root.group
        implicitHeight: 70
        onClicked: root.panel.ToggleGroup(root.group)

        contentItem: Card {
            sunken: true

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Label { Layout.fillWidth: true; text: root.title; bold: true; color: Theme.gold }
                Label { text: root.panel.groupCounts[root.group] ?? ""; color: Theme.textMuted }
                Icon { name: root.panel.groupsOpen[root.group] ? "up" : "down"; size: 36; color: Theme.textMuted }
            }
        }
    }

    Repeater {
        model: root.panel.groupsOpen[root.group] ? root.panel.Group(root.group) : null

        PlayerRow {
            required property var card

            Layout.fillWidth: true
            objectName: "alliance.member." + card.tag
            implicitHeight: 130
            line: card
            trophies: card.trophies
            onTapped: root.panel.TapMember(card.tag)
            onActed: root.panel.TapMember(card.tag)
        }
    }
}
