import QtQuick
import Vuskhold.Ui

// One of the two choices of the registration form.
ButtonBase {
    id: root

    property alias portrait: portrait.address
    property color tone

    implicitWidth: 380
    implicitHeight: 470

    background: Card {
        tone: root.checked ? root.tone : Theme.surface
        highlighted: root.checked
    }

    Glow {
        anchors.centerIn: portrait
        width: parent.width
        height: width
        visible: root.checked
        opacity: 0.5
    }

    Picture {
        id: portrait

        anchors { horizontalCenter: parent.horizontalCenter; bottom: rule.verticalCenter }
        width: 305
        height: 366
        opacity: root.checked || root.hovered ? 1 : 0.7
    }

    Divider {
        id: rule

        anchors { left: parent.left; right: parent.right; bottom: caption.top }
        studded: false
        height: 2
    }

    Title {
        id: caption

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 88
        text: root.text
        size: Theme.fontLarge
        color: root.checked ? Theme.gold : Theme.textMuted
    }

    Emblem {
        anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall + 4 }
        visible: root.checked
        iconName: "check"
        tone: Theme.green
        size: 60
    }
}
