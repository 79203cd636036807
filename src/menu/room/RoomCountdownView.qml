import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// The countdown's number, beating in a medallion beside the line-up.
Item {
    id: root

    required property RoomCountdown model

    objectName: "room.countdown"
    width: 300
    height: 300
    visible: opacity > 0
    opacity: model.counting ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }

    Glow { anchors.centerIn: parent; width: 700; height: 700; color: Theme.night }
    Rays { anchors.centerIn: parent; width: 600; height: 600 }
    Emblem { anchors.centerIn: parent; tone: Theme.red; size: root.width }

    Title {
        id: number

        readonly property bool shown: root.model.numberShown

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 18
        opacity: 0
        text: root.model.number
        size: 210
        onShownChanged: {
            if (shown) {
                fading.stop()
                opacity = 1
                growing.restart()
            } else {
                fading.restart()
            }
        }
    }

    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; margins: Theme.gapSmall }
        text: "بازی آغاز می‌شود"
    }

    // Each number grows to twice its size, then fades away before the next.
    NumberAnimation {
        id: growing

        target: number
        property: "scale"
        from: 1
        to: 2
        duration: Theme.slow
        easing.type: Easing.InOutBack
    }

    NumberAnimation {
        id: fading

        target: number
        property: "opacity"
        to: 0
        duration: Theme.slow
        easing.type: Easing.InQuad
    }
}
