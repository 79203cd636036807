pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Popup {
    id: root

    required property ClaimableRewards model
    readonly property int columns: Math.min(6, Math.max(1, tiles.count))

    objectName: "rewards"
    manager: model
    title: model.title
    tone: Theme.purple
    closable: false
    boxWidth: Math.max(860, grid.width + 200)
    onEntranceChanged: model.origin = collect.mapToItem(root, collect.width / 2, collect.height / 2)

    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight
        contentHeight: grid.height + 2 * Theme.gapLarge
        interactive: contentHeight > height + 1
        clip: interactive

        Grid {
            id: grid

            anchors.centerIn: parent
            columns: root.columns
            spacing: Theme.gapLarge

            Repeater {
                id: tiles

                model: root.model.rewards

                RewardItem {
                    required property var modelData
                    required property int index

                    reward: modelData
                    shown: index < root.model.shownCount
                }
            }
        }
    }

    Button {
        id: collect

        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 400
        objectName: "rewards.collect"
        text: "دریافت"
        glowing: true
        interactable: root.model.collectable
        onClicked: root.model.Collect()
    }
}
