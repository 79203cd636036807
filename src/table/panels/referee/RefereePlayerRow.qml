import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A player's seat number, name and role, tinted by his side.
Card {
    id: root

    // A RefereePlayersBox.
    required property var player
    property int size: Theme.fontSmall
    readonly property color accent: !player.isAlive ? Theme.textFaint : player.isMafia ? Theme.danger : Theme.moon

    radius: Theme.radiusSmall
    tone: Qt.tint(Theme.surface, Theme.alpha(accent, 0.2))

    RowLayout {
        anchors { fill: parent; leftMargin: root.height * 0.16; rightMargin: root.height * 0.12 }
        spacing: root.height * 0.16

        RoundRect {
            implicitWidth: root.height * 0.68
            implicitHeight: implicitWidth
            radius: width / 2
            color: root.player.isAlive ? Theme.velvet : Theme.grey
            border { width: 2; color: root.player.isAlive ? Theme.gold : Theme.textFaint }

            Label {
                anchors { centerIn: parent; verticalCenterOffset: 2 }
                text: root.player.position
                size: root.size
                font.weight: Font.Black
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.rightMargin: Theme.gapSmall
            text: root.player.name
            size: root.size
            bold: true
            color: root.player.isAlive ? Theme.text : Theme.textMuted
        }

        Icon { visible: !root.player.isAlive; name: "death-skull"; size: root.height * 0.44; color: Theme.textMuted }
        Label { text: root.player.roleName; size: root.size - 3; color: root.accent }

        Picture {
            implicitWidth: root.height * 0.76
            implicitHeight: implicitWidth
            source: root.player.rolePicture
            asynchronous: true
            opacity: root.player.isAlive ? 1 : 0.4
        }
    }
}
