import QtQuick
import Vuskhold.Ui

// On or off, with `text` before it. Bind `checked` to the model and flip the model in `onClicked`.
ButtonBase {
    id: root

    implicitHeight: 80
    rightPadding: mirrored ? 0 : track.width + (text ? Theme.gap : 0)
    leftPadding: mirrored ? track.width + (text ? Theme.gap : 0) : 0

    contentItem: Label { text: root.text }

    Card {
        id: track

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 124
        height: 62
        radius: height / 2
        sunken: true
        tone: root.checked ? Theme.green : Theme.well
        border.color: root.checked ? Theme.success : Theme.line

        // The knob slides while the colours fade in or out, over the same 0.15 s.
        Behavior on tone { ColorAnimation { duration: Theme.fast; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: Theme.fast; easing.type: Easing.OutCubic } }

        ButtonFace {
            x: root.checked === root.mirrored ? 6 : track.width - width - 6
            y: 6
            width: 50
            height: 52
            radius: 25
            tone: root.checked ? Theme.gold : Theme.textFaint

            Behavior on x { NumberAnimation { duration: Theme.fast; easing.type: Easing.InOutCubic } }
            Behavior on tone { ColorAnimation { duration: Theme.fast; easing.type: Easing.OutCubic } }
        }
    }
}
