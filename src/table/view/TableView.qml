import QtQuick
import Vuskhold.Table

// The table scene: the room, what floats over its seats, the controls and the panels, from back to front.
Item {
    id: root

    required property GameMapsCtr model

    objectName: "table"

    RoomView {
        anchors.fill: parent
        visible: !panelHost.covered
        seating: root.model.seating
        night: root.model.lights.night
        grey: root.model.deathView.grey
    }

    SeatOverlay {
        anchors.fill: parent
        seating: root.model.seating
        game: root.model.game
        badgeOutEasing: root.model.badgesEaseBothWays ? Easing.InOutBack : Easing.InBack
    }

    CrosshairView {
        anchors.fill: parent
        model: root.model.cross
        seating: root.model.seating
    }

    TableHud {
        id: hud

        anchors.fill: parent
        model: root.model
    }

    // Below the band where the table's toasts rest, so that the answer's words leave the sign whole.
    ServerReActView {
        anchors { centerIn: parent; verticalCenterOffset: 305 }
        model: root.model.serverReAct
    }

    PanelHost {
        id: panelHost

        anchors.fill: parent
        panels: root.model.panels
    }

    OwnRoleCardView {
        anchors.fill: parent
        model: root.model.roleCard
        home: hud.roleCardHome
    }

    DeadPopup {
        model: root.model.deathView
    }
}
