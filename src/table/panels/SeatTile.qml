import QtQuick
import Vuskhold.Assets
import Vuskhold.Table
import Vuskhold.Ui

// One seat of a picker: its number, and the face and name of whoever sits there.
ButtonBase {
    id: root

    required property int seat
    required property ClassicPlayerCtr player
    property bool picked
    // The pick is marked with a crosshair instead of a tick.
    property bool aimed
    // What the pick gives this seat, such as the kind of a gun; empty for a plain pick.
    property string value

    implicitHeight: 176
    text: player ? player.name : ""

    Card {
        width: parent.width
        height: parent.height
        y: root.picked ? -8 : 0
        radius: Theme.radiusSmall + 4
        highlighted: root.picked
        tone: root.picked ? Theme.goldDeep : root.hovered ? Theme.line : Theme.plum

        Behavior on y { NumberAnimation { duration: Theme.fast } }

        Picture {
            anchors { fill: parent; margins: 4; bottomMargin: plate.height }
            source: root.player ? Art.HalfBody(root.player.champName, root.player.champTheme) : ""
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
        }

        RoundRect {
            id: plate

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
            height: 40
            radius: Theme.radiusSmall
            color: root.picked ? Theme.gold : Theme.night

            Label {
                anchors { fill: parent; leftMargin: 4; rightMargin: 4; topMargin: 2 }
                text: root.player && root.player.isSelf ? "خودت" : root.text
                size: Theme.fontTiny
                bold: true
                centered: true
                color: root.picked ? Theme.ink : root.player && root.player.teammate ? Theme.danger : Theme.text
            }
        }

        RoundRect {
            anchors { left: parent.left; top: parent.top; margins: -5 }
            width: 54
            height: width
            radius: width / 2
            color: root.picked ? Theme.gold : Theme.night
            border { width: 2.5; color: Theme.gold }

            Label {
                anchors { centerIn: parent; verticalCenterOffset: 3 }
                text: root.seat
                bold: true
                color: root.picked ? Theme.ink : Theme.gold
            }
        }

        RoundRect {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: 6 }
            visible: root.value !== ""
            width: valueLabel.implicitWidth + 2 * Theme.gapSmall
            height: 40
            radius: height / 2
            color: Theme.red
            border { width: 2; color: Theme.gold }

            Label {
                id: valueLabel

                anchors.centerIn: parent
                text: root.value
                size: Theme.fontSmall
                bold: true
                color: Theme.text
            }
        }

        RoundRect {
            anchors { right: parent.right; top: parent.top; margins: -5 }
            visible: root.picked
            width: 46
            height: width
            radius: width / 2
            color: root.aimed ? Theme.red : Theme.green
            border { width: 2.5; color: Theme.text }

            Icon { anchors.centerIn: parent; name: root.aimed ? "crosshair" : "check"; size: 32; color: Theme.text }
        }
    }
}
