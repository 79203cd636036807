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

    onRaisedChanged: {
        Kit.panelsUp += raised ? 1 : -1
        if (fades) {
            backdropIn.stop()
            backdropOut.stop()
            backdrop.scale = 1
            backdrop.opacity = 1
        } else if (raised) {
            backdropOut.stop()
            if (snapping) {
                backdropIn.stop()
                backdrop.scale = 1
                backdrop.opacity = 1
            } else {
                backdropIn.restart()
            }
        } else {
            backdropIn.stop()
            // A page left for another screen grows away at the pace of a second-long zoom to twice its size;
            // one closed for good steps back at once.
            const page = manager as PanelManager
            if (page && page.backdropGrows) {
                backdropOut.to = backdrop.scale + (2 - backdrop.scale) * Theme.normal / Theme.paced(1000)
                backdropOut.restart()
            } else {
                backdrop.scale = 1.5
            }
        }
    }
    Component.onDestruction: if (raised) Kit.panelsUp -= 1

    Backdrop { id: backdrop }

    // The room comes in from twice its size as the page's contents grow.
    ParallelAnimation {
        id: backdropIn

        NumberAnimation {
            target: backdrop
            property: "scale"
            from: 2
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            target: backdrop
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.slow
        }
    }

    NumberAnimation {
        id: backdropOut

        target: backdrop
        property: "scale"
        duration: Theme.normal
    }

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
        scale: root.boxScale
    }
}
