import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// One option of a picker: a role with its medallion, or a line of text with a radio mark.
ButtonBase {
    id: root

    property url picture
    readonly property bool pictured: String(picture) !== ""
    property bool picked

    implicitWidth: row.implicitWidth + 2 * row.anchors.margins + Theme.gapSmall
    implicitHeight: Math.max(84, row.implicitHeight + 2 * row.anchors.margins)

    Card {
        anchors.fill: parent
        highlighted: root.picked
        tone: root.picked ? Theme.goldDeep : root.hovered ? Theme.line : Theme.plum
    }

    RowLayout {
        id: row

        anchors { fill: parent; margins: 10 }
        spacing: Theme.gapSmall

        Picture {
            visible: root.pictured
            source: root.picture
            implicitWidth: 64
            implicitHeight: 64
        }

        RoundRect {
            Layout.margins: 10
            visible: !root.pictured
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: root.picked ? Theme.green : Theme.well
            border { width: 2.5; color: Theme.gold }

            Icon { anchors.centerIn: parent; visible: root.picked; name: "check"; size: 30; color: Theme.text }
        }

        Label {
            Layout.fillWidth: true
            text: root.text
            size: Theme.fontSmall + 2
            bold: true
            wrapMode: root.pictured ? Text.NoWrap : Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
