import QtQuick
import Vuskhold.Ui

// A player's name, and his alliance's tag before it, a little smaller and in gold, when he has one. Both are outside
// text: shown plain and isolated, so that a Latin name does not turn the line around. Without a name the tag is left
// out too, so that it cannot pass for one. The name gives way to the tag when the room is short.
Item {
    id: root

    property string name
    property string allianceTag
    property color color: Theme.text
    property int size: Theme.fontBody
    readonly property bool tagged: allianceTag !== "" && name !== ""
    // The line as it reads.
    readonly property string text: (tagged ? tag.text + " " : "") + named.text

    implicitWidth: (tagged ? tag.implicitWidth + row.spacing : 0) + named.implicitWidth
    implicitHeight: named.implicitHeight

    Row {
        id: row

        // The start of the line, which the mirrored stage puts on the right.
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        spacing: 8

        Label {
            id: tag

            anchors.verticalCenter: parent.verticalCenter
            visible: root.tagged
            text: "\u2068[" + root.allianceTag + "]\u2069"
            bold: true
            size: Math.round(root.size * 7 / 8)
            color: "#FFD323"
        }
        Label {
            id: named

            width: Math.max(0, Math.min(implicitWidth, root.width - (tag.visible ? tag.width + row.spacing : 0)))
            text: "\u2068" + root.name + "\u2069"
            bold: true
            size: root.size
            color: root.color
        }
    }
}
