import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A dialog over a dim. Its children form a ColumnLayout, and the box is as high as they need.
LayerView {
    id: root

    default property alias content: body.data
    property real boxWidth: 1000
    property real boxHeight: body.implicitHeight + body.anchors.topMargin + body.anchors.margins
    property alias spacing: body.spacing
    property color tone: Theme.red

    onRaisedChanged: Kit.popupsUp += raised ? 1 : -1
    Component.onDestruction: if (raised) Kit.popupsUp -= 1

    Dim { owner: root }

    Frame {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.title ? 18 : 0
        width: root.boxWidth
        height: Math.min(root.boxHeight, root.height - 110)
        scale: 0.5 + 0.5 * root.entrance

        InputShield {}

        ColumnLayout {
            id: body

            anchors { fill: parent; margins: 52; topMargin: root.title ? 84 : 52 }
            spacing: Theme.gap
        }

        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: root.title !== ""
            text: root.title
            tone: root.tone
        }

        IconButton {
            anchors { right: parent.right; top: parent.top; margins: -26 }
            objectName: root.objectName + ".close"
            visible: root.closable
            iconName: "close"
            tone: Theme.red
            size: 84
            onClicked: root.dismiss()
        }
    }
}
