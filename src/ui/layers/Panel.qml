import QtQuick
import Vuskhold.Ui

// A full-screen page: a header with the title and the back button, and its children in the area below.
LayerView {
    id: root

    default property alias content: body.data
    // Items for the far end of the header.
    property alias header: extras.data
    property string iconName
    property alias tint: backdrop.tint

    onRaisedChanged: Kit.panelsUp += raised ? 1 : -1
    Component.onDestruction: if (raised) Kit.panelsUp -= 1

    Backdrop { id: backdrop }

    Rectangle {
        id: bar

        width: parent.width
        height: 136
        color: Theme.alpha(Theme.night, 0.6)

        Divider {
            anchors.verticalCenter: parent.bottom
            width: parent.width
            studded: false
        }

        Row {
            anchors { left: parent.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            IconButton {
                objectName: root.objectName + ".close"
                visible: root.closable
                iconName: "back"
                tone: Theme.red
                onClicked: root.dismiss()
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: root.iconName
                size: 64
            }

            Title { objectName: root.objectName + ".title"; height: Theme.touch; text: root.title }
        }

        Row {
            id: extras

            anchors { right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
        }
    }

    Item {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: bar.height + 32; bottomMargin: 32 }
        scale: 0.5 + 0.5 * root.entrance
    }
}
