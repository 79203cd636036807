import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A role's card, with its side's back.
FlipCard {
    id: root

    // "Mafia" or "Citizen"; without one the back gives nothing away.
    property string side
    // The role's English key.
    property string role

    back: Picture {
        anchors.fill: parent
        source: Art.CardBack(root.side)
        asynchronous: true
    }

    face: Picture {
        anchors.fill: parent
        source: Art.RoleCard(root.role)
        asynchronous: true
    }
}
