import QtQuick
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
        address: "GameCard/" + (root.side || "Back")
        asynchronous: true
    }

    face: Picture {
        anchors.fill: parent
        address: root.role ? "GameCard/Role/" + root.role + "/Card" : ""
        asynchronous: true
    }
}
