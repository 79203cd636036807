pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The role that a seat turns up at the end of the game.
Pop {
    id: root

    required property ClassicSeatCtr seat

    shown: seat.revealedRole !== ""
    width: 138
    height: 52

    // Only the end of a game turns roles up.
    Repeater {
        model: root.visible ? 1 : 0

        Item {
            anchors.fill: parent

            Card {
                anchors.fill: parent
                radius: Theme.radiusSmall
                tone: root.seat.revealedSide === "Mafia" ? Theme.red : Theme.blue
                border.color: Theme.gold
            }

            Label {
                anchors { fill: parent; margins: 6; bottomMargin: 2 }
                text: root.seat.revealedRoleName
                centered: true
                bold: true
                size: Theme.fontSmall
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
            }
        }
    }
}
