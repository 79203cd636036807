import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// A member's name and level, with the marks of a lobby: crown, ready, referee and speech.
ButtonBase {
    id: root

    required property RoomSeat seat
    property bool friendly
    property bool referee

    width: 216
    height: 64
    text: seat.occupied ? seat.name : referee ? "جای ناظر" : "جای خالی"

    Card {
        anchors.fill: parent
        radius: height / 2
        tone: !root.seat.occupied ? Theme.well : root.referee ? Qt.darker(Theme.blue, 2)
                                               : root.seat.ready ? Theme.felt : Theme.raised
        sunken: !root.seat.occupied
        highlighted: root.seat.own
        opacity: root.seat.occupied ? 1 : 0.6
    }

    Label {
        anchors {
            fill: parent
            leftMargin: root.seat.occupied ? 54 : 0
            rightMargin: speaker.visible ? 42 : root.seat.occupied ? 16 : 0
        }
        text: root.text
        size: Theme.fontSmall
        minimumPixelSize: Theme.fontTiny - 4
        fontSizeMode: Text.HorizontalFit
        bold: root.seat.occupied
        centered: true
        color: root.seat.own ? Theme.gold : root.seat.occupied ? Theme.text : Theme.textFaint
    }

    LevelBadge {
        anchors { left: parent.left; leftMargin: -6; verticalCenter: parent.verticalCenter }
        visible: root.seat.occupied
        level: root.seat.level
        size: 58
    }

    Icon {
        id: speaker

        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        visible: root.friendly && root.seat.occupied
        name: "speaker"
        size: 30
        color: root.seat.speaking ? Theme.success : Theme.alpha(Theme.text, 0.25)
    }

    Row {
        anchors { right: parent.right; bottom: parent.top; bottomMargin: -14 }
        spacing: 4

        Emblem { visible: root.seat.leader; iconName: "crown"; tone: Theme.red; size: 54; glowing: false }

        Emblem {
            visible: root.referee && root.seat.occupied
            iconName: "whistle"
            tone: Theme.blue
            size: 54
            glowing: false
        }

        Emblem { visible: root.seat.ready; iconName: "check"; tone: Theme.success; size: 54; glowing: false }
    }
}
