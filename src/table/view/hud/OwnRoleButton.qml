import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// Names the player's role, and replays its card.
ButtonBase {
    id: root

    required property TableButton button

    objectName: button.name
    implicitWidth: label.implicitWidth + 140
    implicitHeight: Theme.touch
    visible: opacity > 0
    opacity: button.shown ? 1 : 0
    interactable: button.usable
    text: button.caption.text
    onClicked: button.Press()

    // One shown at once comes without its fade; it goes with it, whatever way it came.
    Behavior on opacity {
        id: fade

        NumberAnimation { duration: fade.targetValue > 0 && root.button.comesAtOnce ? 0 : Theme.slow }
    }

    Card {
        anchors.fill: parent
        tone: Theme.surface
        border.color: Theme.goldDeep
    }

    Card {
        anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter; verticalCenterOffset: -10 }
        width: 68
        height: 96
        radius: 9
        rotation: 9
        antialiasing: true
        tone: Theme.velvet
        border.color: Theme.gold

        Icon { anchors.centerIn: parent; name: "fedora"; size: 46 }
    }

    RichLabel {
        id: label

        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        markup: root.button.caption
        wrapMode: Text.NoWrap
        size: Theme.fontBody - 2
        bold: true
    }
}
