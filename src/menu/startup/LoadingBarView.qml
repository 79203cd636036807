import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Column {
    id: root

    required property LoadingBar model

    objectName: "startup.bar"
    spacing: Theme.gapSmall

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Label {
            text: root.model.text
            color: Theme.cyan
            size: Theme.fontBody + 2
            bold: true
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: root.model.bytes
            // The heaviest face, as the game's Lilita tag draws; in the text's own colour.
            font.weight: Font.Black
        }
    }

    ProgressBar {
        id: bar

        width: 860
        height: 34
        Component.onCompleted: value = root.model.fill

        Halo { color: Theme.amber; opacity: 0.35 }
    }

    NumberAnimation { id: glide; target: bar; property: "value" }

    Connections {
        target: root.model

        function onMoved(fill: real, milliseconds: int) {
            glide.stop()
            glide.to = fill
            glide.duration = milliseconds / Kit.pace
            glide.start()
        }
    }
}
