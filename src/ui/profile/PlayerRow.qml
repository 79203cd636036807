pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// One player in a list: avatar, gender mark and tagged name, level and status, his trophies and league where the list
// shows them, then the line's actions as buttons named "<objectName>.<action>". A tap on the avatar or name is
// `tapped`; `trailing` items come after the buttons.
Card {
    id: root

    required property var line
    default property alias trailing: actions.data
    // The trophies as the list gives them, shown after the name; empty shows none.
    property string trophies

    signal tapped()
    signal acted(string action)

    // Stars off a medal of the first three.
    function sparkle() {
        if (line.position >= 1 && line.position <= 3)
            stars.play()
    }

    implicitWidth: 900
    implicitHeight: 150

    readonly property var glyphs: ({
        "nudge": "hand", "remove": "close", "accept": "check", "reject": "close", "unblock": "lock", "more": "dots"
    })
    readonly property var tones: ({ "accept": Theme.green, "reject": Theme.red, "remove": Theme.red })

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        // The first three have a medal; past the last place counted the rank reads "+201".
        Item {
            visible: root.line.position > 0
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96

            Icon {
                id: laurels

                anchors.fill: parent
                visible: root.line.position <= 3
                name: "laurels"
                color: [Theme.gold, "#C9D3E0", "#D08A52"][Math.max(0, root.line.position - 1) % 3]
            }
            Sparkles {
                id: stars

                anchors.centerIn: parent
                width: 40
                height: 40
                tint: laurels.color
                amount: 24
                reach: 160
            }
            Label {
                anchors.centerIn: parent
                text: root.line.position > 200 ? "\u2066+" + root.line.position + "\u2069" : root.line.position
                size: root.line.position <= 3 ? Theme.fontBody : Theme.fontLarge
                bold: true
                centered: true
                color: root.line.position <= 3 ? Theme.text : Theme.textMuted
            }
        }

        ButtonBase {
            objectName: root.objectName + ".avatar"
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
            onClicked: root.tapped()

            contentItem: Avatar {
                picture: root.line.picture
                frame: root.line.frame
                level: root.line.level
                size: 120
            }
        }

        // Centred by anchors rather than by the row: a layout keeps the height that wrapped text had at its first,
        // narrow width, and the row would stand taller than its card.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                id: lines

                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 4

                Row {
                    id: name

                    width: parent.width
                    spacing: 8

                    GenderMark {
                        id: mark

                        objectName: root.objectName + ".gender"
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: root.line.genderMark
                    }
                    TaggedName {
                        width: parent.width - (mark.visible ? mark.width + parent.spacing : 0)
                        name: root.line.name
                        allianceTag: root.line.allianceTag
                    }
                }

                // As many whole lines as the card has room for.
                RichLabel {
                    objectName: root.objectName + ".status"

                    readonly property real lineHeight: implicitHeight / Math.max(1, lineCount)
                    readonly property real room: lines.parent.height - name.height - lines.spacing

                    width: parent.width
                    height: Math.min(implicitHeight, Math.max(1, Math.floor(room / lineHeight)) * lineHeight)
                    clip: true
                    visible: !root.line.status.empty
                    markup: root.line.status
                    size: Theme.fontSmall
                }
            }
        }

        Column {
            visible: root.trophies !== ""
            spacing: 2

            Row {
                anchors.right: parent.right
                spacing: Theme.gapSmall

                Label {
                    objectName: root.objectName + ".trophies"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2066" + root.trophies + "\u2069"
                    size: Theme.fontLarge
                    bold: true
                    color: Theme.gold
                }
                CurrencyIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    currency: "Trophy"
                    size: 56
                }
            }
            Label {
                objectName: root.objectName + ".league"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.line.league !== ""
                text: root.line.league
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        }

        Row {
            id: actions

            spacing: Theme.gapSmall

            Repeater {
                model: root.line.actions

                IconButton {
                    required property string modelData

                    objectName: root.objectName + "." + modelData
                    iconName: root.glyphs[modelData] ?? "dots"
                    tone: root.tones[modelData] ?? Theme.plum
                    size: 84
                    interactable: !root.line.acting
                    onClicked: root.acted(modelData)
                }
            }
        }
    }
}
