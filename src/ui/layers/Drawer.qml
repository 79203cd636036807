import QtQuick
import Vuskhold.Ui

// A sheet that slides in from the left edge, with its children in the area below the title.
LayerView {
    id: root

    default property alias content: body.data
    property real sheetWidth: 900

    onRaisedChanged: Kit.drawerWidth = raised ? sheetWidth : 0
    Component.onDestruction: if (raised) Kit.drawerWidth = 0

    Dim { owner: root }

    Frame {
        // The far corners stay off screen.
        x: root.raised ? -60 : -width
        y: -60
        width: root.sheetWidth + 60
        height: root.height + 120

        Behavior on x {
            NumberAnimation {
                duration: root.manager ? Theme.paced(root.manager.transitionMs) : Theme.slow
                easing.type: Easing.OutQuad
            }
        }

        InputShield {}

        Title {
            id: heading

            x: 60
            y: 84
            width: root.sheetWidth
            height: root.title ? Theme.touch : 0
            text: root.title
        }

        Item {
            id: body

            x: 60 + Theme.gapLarge
            y: heading.y + heading.height + Theme.gapSmall
            width: root.sheetWidth - 2 * Theme.gapLarge
            height: root.height + 60 - Theme.gap - y
        }

        IconButton {
            anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter }
            objectName: root.objectName + ".close"
            visible: root.closable
            // A close is not heeded while the layer opens.
            interactable: !root.manager || root.manager.dismissable
            iconName: "close"
            tone: Theme.red
            onClicked: root.dismiss()
        }
    }
}
