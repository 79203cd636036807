pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The player's own card on its way from the role button to the middle of the screen and back.
Item {
    id: root

    required property OwnRoleCard model
    required property point home
    property real flight: model.centred ? 1 : 0

    visible: model.shown

    // Out and back at an even pace, as the card also grows and turns.
    Behavior on flight { NumberAnimation { duration: Theme.paced(2000) } }

    // Made for each flight: the card and its pictures are out of sight for nearly all of a game.
    Repeater {
        model: root.model.shown ? 1 : 0

        Item {
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
                opacity: 0.8 * root.flight
            }

            Rays {
                anchors.centerIn: parent
                width: 1400
                height: width
                color: root.model.side === "Mafia" ? Theme.danger : Theme.moon
                opacity: 0.4 * card.angle / 180
            }

            RoleCard {
                id: card

                objectName: "ownRoleCard"
                x: root.home.x + (root.width / 2 - root.home.x) * root.flight - width / 2
                y: root.home.y + (root.height / 2 - root.home.y) * root.flight - height / 2
                width: 600
                height: 880
                scale: 0.11 + 0.89 * root.flight
                side: root.model.side
                role: root.model.role
                faceUp: root.model.faceUp
                easing: Easing.Linear
            }
        }
    }
}
