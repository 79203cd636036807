pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Table
import Vuskhold.Ui

// The tray of reactions that opens over the turn buttons.
Pop {
    id: root

    required property ReActionsPanel model

    objectName: "reactionsPanel"
    shown: model.open
    duration: Theme.paced(model.closeTime)
    width: Math.max(420, list.width + 72)
    height: 236
    transformOrigin: Item.Bottom

    Frame { anchors.fill: parent }
    InputShield {}

    Label {
        anchors.centerIn: parent
        visible: list.count === 0
        text: "ری‌اکشنی نداری"
        color: Theme.textMuted
    }

    ListView {
        id: list

        anchors.centerIn: parent
        width: Math.min(count, 8.5) * 150
        height: 190
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.model.entries

        delegate: ButtonBase {
            id: entry

            required property var modelData

            objectName: "reaction." + modelData.name
            width: 150
            height: list.height
            enabled: modelData.usable
            opacity: enabled ? 1 : 0.4
            text: modelData.title
            onClicked: root.model.SendReAction(modelData.name)

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 112
                height: width
                source: Art.Reaction(entry.modelData.name)
            }

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 106
                height: 38
                text: entry.modelData.count
            }

            Label {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                text: entry.text
                centered: true
                size: Theme.fontSmall
            }
        }
    }
}
