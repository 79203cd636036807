pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A last-move or death card, with its gem on the upper edge of its face.
FlipCard {
    id: root

    // The card's English key.
    property string card
    // "yellow", "green" or "red"; any other word shows all three.
    property string gem
    property bool gemShown: true
    // Set this where the card grows.
    property size resolution: Qt.size(width, height)
    readonly property var gemTones: ({ "yellow": Theme.warning, "green": Theme.success, "red": Theme.danger })
    readonly property color tone: gemTones[gem] ?? Theme.gold

    // Turned at an even pace, so that the face changes in the middle of the turn, as the card stands edge-on.
    easing: Easing.Linear

    back: Picture {
        anchors.fill: parent
        address: "GameCard/LastMove"
        resolution: root.resolution
    }

    face: Picture {
        anchors.fill: parent
        source: Art.MoveCard(root.card)
        asynchronous: !visible // A change of resolution would blink.
        resolution: root.resolution

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: root.width * 0.02 }
            visible: root.gemShown
            spacing: root.width * 0.06

            Repeater {
                model: root.gem in root.gemTones ? [root.tone] : Object.values(root.gemTones)

                Stud {
                    required property color modelData

                    width: root.width * 0.085
                    color: modelData
                    border { width: root.width * 0.01; color: Theme.gold }
                }
            }
        }
    }
}
