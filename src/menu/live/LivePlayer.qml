import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// One player on a live game's card: his champion over his name.
ButtonBase {
    id: root

    // A Classes::LiveGamePlayerDto.
    required property var player

    objectName: "player." + player.Tag

    Card {
        anchors.fill: parent
        radius: Theme.radiusSmall
        sunken: true
        tone: root.hovered ? Theme.plum : Theme.surface
    }

    Picture {
        anchors { fill: parent; margins: 3; bottomMargin: name.height }
        source: Art.HalfBody(root.player.Champion.ChampName, root.player.Champion.ChampTheme)
        asynchronous: true
    }

    RoundRect {
        id: name

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
        height: 38
        radius: Theme.radiusSmall - 2
        color: Theme.night

        Label {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            text: root.player.Uname
            size: Theme.fontTiny
            centered: true
        }
    }
}
