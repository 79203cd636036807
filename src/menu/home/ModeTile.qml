import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// A wide, illustrated button for a way to play; there once its screen has registered.
ButtonBase {
    id: root

    required property UIController hub
    required property int screenId
    property string iconName
    property string subtitle
    property color tone
    property bool primary: false
    readonly property color captionColor: Theme.textOn(tone)

    visible: hub.registered[screenId]
    implicitWidth: 500
    implicitHeight: primary ? 196 : 136

    background: ButtonFace {
        radius: Theme.radiusLarge - 6
        tone: root.tone
        lit: root.hovered

        Halo {
            readonly property real time: root.primary ? Kit.ambience?.time ?? 0 : 0

            color: root.primary ? root.tone : Theme.shadow
            spread: 44
            drop: root.primary ? 0 : 10
            opacity: root.primary ? 0.55 + 0.25 * Math.cos(Math.PI * time / 1.4) : 1
        }
    }

    RoundRect {
        anchors { fill: parent; margins: 8; bottomMargin: 15 }
        radius: Theme.radius - 2
        color: "transparent"
        border { width: 1.5; color: Theme.alpha(root.primary ? Theme.ink : Theme.gold, 0.25) }
    }

    Icon {
        anchors { right: parent.right; margins: 18; verticalCenter: emblem.verticalCenter }
        visible: !root.primary
        name: "forward"
        size: 36
        opacity: 0.7
    }

    Emblem {
        id: emblem

        anchors { left: parent.left; margins: 20; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
        iconName: root.iconName
        tone: root.primary ? Theme.red : root.tone
        size: root.height * 0.72
        glowing: false
    }

    Column {
        anchors { left: emblem.right; right: parent.right; margins: 20; verticalCenter: emblem.verticalCenter }
        spacing: -10

        Label {
            width: parent.width
            text: root.text
            size: root.primary ? 54 : Theme.fontLarge
            font.weight: Font.Black
            color: root.captionColor
        }

        Label {
            width: parent.width
            text: root.subtitle
            size: root.primary ? Theme.fontSmall + 2 : Theme.fontSmall - 2
            color: root.captionColor
            opacity: 0.8
        }
    }

    Badge {
        anchors { top: parent.top; left: parent.left; margins: -10 }
        count: root.hub.home.Badge(root.screenId).count
    }
}
