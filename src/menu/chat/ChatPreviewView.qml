import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// Rises from the chat button of the home screen and sinks back after a few seconds.
Item {
    id: root

    required property ChatPreview model

    anchors.fill: parent

    RoundRect {
        id: bubble

        objectName: "chat.preview"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin + (root.width - 1920) * 0.12 + 40; bottomMargin: 196 }
        width: Math.min(640, text.implicitWidth + 2 * Theme.gap)
        height: text.implicitHeight + 2 * Theme.gapSmall
        radius: height / 2
        color: Theme.alpha(Theme.night, 0.92)
        border { width: 2; color: Theme.blue }
        transformOrigin: Item.BottomLeft
        visible: opacity > 0
        opacity: root.model.room.previewShown ? 1 : 0
        scale: root.model.room.previewShown ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.paced(300) } }
        Behavior on scale {
            NumberAnimation {
                duration: Theme.paced(300)
                easing.type: root.model.room.previewShown ? Easing.OutBack : Easing.InBack
            }
        }

        // The tail points down at the button.
        Rectangle {
            anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.bottom }
            width: 26
            height: 26
            rotation: 45
            color: bubble.color
            border { width: 2; color: Theme.blue }
            z: -1
        }

        RichLabel {
            id: text

            anchors.centerIn: parent
            wrapMode: Text.NoWrap
            markup: root.model.room.preview
        }
    }
}
