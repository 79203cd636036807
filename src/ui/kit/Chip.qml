import QtQuick
import Vuskhold.Ui

// A small pill that states a fact: a level, a capacity, a state.
RoundRect {
    id: root

    property string text
    // Game text with its own tags, drawn in place of `text` when given.
    property var markup: null
    property string iconName
    property color tone: Theme.gold

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 50
    radius: height / 2
    color: Qt.tint(Theme.alpha(Theme.night, 0.85), Theme.alpha(tone, 0.14))
    border { width: 1.5; color: Theme.alpha(tone, 0.55) }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8
        // Held narrower than its words, it shrinks them rather than spill over its ends.
        scale: Math.min(1, (root.width - 24) / Math.max(1, implicitWidth))

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.iconName
            size: 30
            color: root.tone
        }

        Label { visible: !root.markup; text: root.text; size: Theme.fontSmall; bold: true; color: root.tone }
        RichLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: !!root.markup
            markup: root.markup ?? Kit.Plain("")
            wrapMode: Text.NoWrap
            size: Theme.fontSmall
            bold: true
            color: root.tone
        }
    }
}
