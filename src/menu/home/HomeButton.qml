import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// A round button that is there once its screen has registered.
IconButton {
    id: root

    required property UIController hub
    required property int screenId
    // Off where the hub has an action of its own for the tap.
    property bool opensScreen: true

    visible: hub.registered[screenId]
    badge: hub.home.Badge(screenId).count
    size: 108
    onClicked: if (opensScreen) hub.Open(screenId)
}
