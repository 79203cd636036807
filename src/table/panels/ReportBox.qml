import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// The box of a report that pops up over the table: it springs up from nothing while `open` and shrinks back to
// nothing after, half a second each way. The dim behind it comes and goes with the panel, at once. Its children
// form a ColumnLayout.
Item {
    id: root

    default property alias content: body.data
    property bool open
    property string title
    property real boxWidth: 1000
    property color tone: Theme.red
    // Toasts keep off the title and the inside of the box while it is open.
    readonly property rect titleArea: Qt.rect(box.x + ribbon.x, box.y + ribbon.y, ribbon.width, ribbon.height)
    readonly property rect bodyArea: Qt.rect(box.x + body.x, box.y + body.y, body.width, body.height)
    property bool completed: false
    readonly property bool raised: open && completed

    signal dismissed

    function keepAreas() {
        Kit.SetPopupAreas(root, raised ? titleArea : Qt.rect(0, 0, 0, 0), raised ? bodyArea : Qt.rect(0, 0, 0, 0))
    }

    anchors.fill: parent
    Component.onCompleted: completed = true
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

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        MouseArea {
            objectName: root.objectName + ".dim"
            anchors.fill: parent
            enabled: root.raised
            onClicked: root.dismissed()
        }
    }

    // Made closed and opened once it is there, so that it springs up rather than showing whole.
    Pop {
        id: box

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 18
        width: root.boxWidth
        height: Math.min(body.implicitHeight + body.anchors.topMargin + body.anchors.margins, root.height - 110)
        shown: root.raised

        Frame { anchors.fill: parent }

        InputShield {}

        ColumnLayout {
            id: body

            anchors { fill: parent; margins: 52; topMargin: 84 }
            spacing: Theme.gap
        }

        Ribbon {
            id: ribbon

            objectName: root.objectName + ".title"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: root.title
            tone: root.tone
        }

        IconButton {
            anchors { right: parent.right; top: parent.top; margins: -26 }
            objectName: root.objectName + ".close"
            iconName: "close"
            tone: Theme.red
            size: 84
            onClicked: root.dismissed()
        }
    }
}
