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
    // The title, or the top edge of a box without one, for toasts to keep off.
    readonly property rect titleArea: title !== "" ? Qt.rect(box.x + ribbon.x, box.y + ribbon.y, ribbon.width, ribbon.height)
                                                   : Qt.rect(box.x, box.y - 1, box.width, 2)
    // And what lies inside the box's rim.
    readonly property rect bodyArea: Qt.rect(box.x + body.x, box.y + body.y, body.width, body.height)

    function keepAreas() {
        Kit.SetPopupAreas(root, raised ? titleArea : Qt.rect(0, 0, 0, 0), raised ? bodyArea : Qt.rect(0, 0, 0, 0))
    }

    onRaisedChanged: {
        Kit.popupsUp += raised ? 1 : -1
        keepAreas()
    }
    onTitleAreaChanged: if (raised) keepAreas()
    onBodyAreaChanged: if (raised) keepAreas()
    Component.onDestruction: {
        if (raised)
            Kit.popupsUp -= 1
        Kit.SetPopupAreas(root, Qt.rect(0, 0, 0, 0), Qt.rect(0, 0, 0, 0))
    }

    // The dim and the box fade on their own, so the dim takes longer to darken than the box to appear; a popup
    // that fades alone fades both together, 0.5 s each way.
    opacity: 1
    visible: open || dim.opacity > 0 || box.opacity > 0

    Dim {
        id: dim

        owner: root
        opacity: root.raised ? 1 : 0

        Behavior on opacity {
            id: dimming

            enabled: !root.snapping

            NumberAnimation { duration: dimming.targetValue > 0 || root.fades ? Theme.slow : Theme.normal }
        }
    }

    Frame {
        id: box

        objectName: root.objectName + ".box"

        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.title ? 18 : 0
        width: root.boxWidth
        height: Math.min(root.boxHeight, root.height - 110)
        scale: root.boxScale
        opacity: root.raised ? 1 : 0

        Behavior on opacity {
            enabled: !root.snapping

            NumberAnimation { duration: root.fades ? Theme.slow : Theme.normal }
        }

        InputShield {}

        ColumnLayout {
            id: body

            anchors { fill: parent; margins: 52; topMargin: root.title ? 84 : 52 }
            spacing: Theme.gap
        }

        Ribbon {
            id: ribbon

            objectName: root.objectName + ".title"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: root.title !== ""
            text: root.title
            tone: root.tone
        }

        IconButton {
            anchors { right: parent.right; top: parent.top; margins: -26 }
            objectName: root.objectName + ".close"
            visible: root.closable
            // A close is not heeded while the layer opens.
            interactable: !root.manager || root.manager.dismissable
            iconName: "close"
            tone: Theme.red
            size: 84
            onClicked: root.dismiss()
        }
    }
}
