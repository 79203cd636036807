pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Table
import Vuskhold.Ui

// One large role card between two arrows, over the medallions of the whole deck.
LayerView {
    id: root

    required property RolesPanel model
    readonly property bool hasCards: deck.count > 0
    readonly property color light: model.side === "Mafia" ? Theme.danger : Theme.moon

    objectName: "roles"
    open: model.open
    // It covers the whole table, so toasts rise to the top edge, clear of the card's name and of the count.
    onRaisedChanged: Kit.popupsUp += raised ? 1 : -1
    Component.onDestruction: if (raised) Kit.popupsUp -= 1

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.9) }

    Glow { anchors.centerIn: card; width: 1500; height: width; color: root.light; opacity: 0.1 + 0.35 * card.angle / 180 }

    Ribbon {
        anchors { top: parent.top; left: parent.left; margins: Theme.margin }
        text: "نقش‌های بازی"
        tone: Theme.purple
    }

    IconButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        objectName: "roles.close"
        iconName: "close"
        tone: Theme.red
        interactable: !root.model.turning
        onClicked: root.model.ClosePage()
    }

    Label {
        anchors.centerIn: parent
        visible: !root.hasCards
        text: "نقشی برای نمایش وجود ندارد"
        size: Theme.fontLarge
        color: Theme.textMuted
    }

    RoleCard {
        id: card

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin }
        objectName: "roles.card"
        visible: root.hasCards
        width: 585
        height: 858
        // It comes nearer in the first half of its turn, and steps back in the first half of the turn away.
        property real nearness: faceUp ? 1 : 0.8

        scale: nearness * (0.5 + 0.5 * root.entrance)
        easing: Easing.Linear
        side: root.model.side
        role: root.model.role
        faceUp: root.model.faceUp

        Behavior on nearness { NumberAnimation { duration: Theme.slow } }

        Picture {
            anchors { bottom: parent.bottom; right: parent.right; margins: -30 }
            visible: card.angle > 90
            width: 124
            height: 124
            source: Art.CardCount(root.model.count)
        }
    }

    component Arrow: IconButton {
        anchors { verticalCenter: card.verticalCenter; margins: 110 }
        visible: root.hasCards
        size: 132
        tone: Theme.purple
        enabled: !root.model.turning
    }

    Arrow {
        anchors.right: card.left
        objectName: "roles.previous"
        iconName: "back"
        text: "قبلی"
        onClicked: root.model.ShowPrevious()
    }

    Arrow {
        anchors.left: card.right
        objectName: "roles.next"
        iconName: "forward"
        text: "بعدی"
        onClicked: root.model.ShowNext()
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        spacing: Theme.gapSmall

        Repeater {
            id: deck

            model: root.model.cards

            Picture {
                required property int index
                required property var modelData
                readonly property bool current: index === root.model.index

                width: 100
                height: 100
                source: Art.RoleIcon(modelData.NameEn)
                scale: current ? 1.1 : 0.76
                opacity: current ? 1 : 0.5

                Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
                Behavior on opacity { NumberAnimation { duration: Theme.normal } }
            }
        }
    }
}
