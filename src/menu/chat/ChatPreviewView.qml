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
        opacity: 0
        scale: 0
        Component.onCompleted: if (root.model.room.previewShown) grow.start()

        // Each preview grows from nothing, even over one still showing.
        ParallelAnimation {
            id: grow

            NumberAnimation { target: bubble; property: "scale"; from: 0; to: 1; duration: Theme.paced(300); easing.type: Easing.OutBack }
            NumberAnimation { target: bubble; property: "opacity"; from: 0; to: 1; duration: Theme.paced(300) }
        }
        ParallelAnimation {
            id: shrink

            NumberAnimation { target: bubble; property: "scale"; to: 0; duration: Theme.paced(300); easing.type: Easing.InBack }
            NumberAnimation { target: bubble; property: "opacity"; to: 0; duration: Theme.paced(300) }
        }
        Connections {
            target: root.model.room

            function onPreviewStarted() {
                shrink.stop()
                grow.restart()
            }
            function onPreviewChanged() {
                if (!root.model.room.previewShown && bubble.visible) {
                    grow.stop()
                    shrink.restart()
                }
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
