import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property LobbyMinimizer model
    readonly property RankedMatchRoomController room: model.room

    DockBar {
        objectName: "roomBar"
        shown: root.model.minimized
        // The room fades first, and the bar a quarter of a second after it.
        showDelay: 250
        tone: root.room.friendly ? Theme.felt : Theme.velvet
        onClicked: root.model.ChangeLobbyView()

        Emblem { iconName: "round-table"; tone: root.room.friendly ? Theme.green : Theme.red; size: 96; glowing: false }

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: root.room.friendly ? "لابی دوستانه" : "بازی امتیازی"
                bold: true
                color: Theme.gold
            }

            Label { width: parent.width; text: "برای بازگشت لمس کنید"; size: Theme.fontSmall }
        }

        Chip { text: root.room.roster.counter; iconName: "users" }

        ButtonFace {
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            tone: Theme.amber

            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; name: "up"; size: 38; color: Theme.ink }
        }
    }
}
