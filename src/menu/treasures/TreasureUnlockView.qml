import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property PanelTreasureUnlock model
    readonly property string animation: model.animation

    objectName: "treasureUnlock"
    manager: model
    title: "باز کردن صندوق"
    iconName: "locked-chest"
    tint: Theme.gold
    closable: false

    Chest {
        objectName: "treasureUnlock.chest"
        anchors.centerIn: parent
        size: 520
        kind: root.model.chest
        animation: root.animation === "opening" || root.animation === "open" ? root.animation : "rest"
        scale: root.animation === "hidden" || root.animation === "leaving" ? 0 : 1

        Behavior on scale {
            id: popping

            NumberAnimation {
                duration: Theme.paced(500)
                easing.type: popping.targetValue > 0 ? Easing.OutBack : Easing.InBack
            }
        }
    }

    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: root.model.left > 0
        text: "صندوق‌های بعدی: " + "\u2066" + root.model.left + "\u2069"
        iconName: "locked-chest"
    }
}
