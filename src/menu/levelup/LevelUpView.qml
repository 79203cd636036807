pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property LevelUp model

    objectName: "levelUp"
    manager: model
    title: "سطح جدید"
    iconName: "star"
    tint: Theme.purple
    closable: false

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: proceed.top }
        spacing: Theme.gapLarge

        Item {
            id: badge

            Layout.fillWidth: true
            Layout.preferredHeight: 280

            Rays {
                anchors.centerIn: parent
                width: 620
                height: width
                opacity: root.model.reached ? 0.9 : 0.3

                Behavior on opacity { NumberAnimation { duration: Theme.paced(600) } }
            }
            LevelBadge {
                id: oldBadge

                anchors.centerIn: parent
                size: 260
                level: root.model.oldLevel
                opacity: root.model.reached ? 0 : 1
                visible: opacity > 0

                Behavior on opacity { NumberAnimation { duration: Theme.paced(3000); easing.type: Easing.InOutQuad } }
            }
            LevelBadge {
                objectName: "levelUp.level"
                anchors.centerIn: parent
                size: 260
                level: root.model.newLevel
                visible: root.model.reached
                scale: root.model.reached ? 1 : 4

                Behavior on scale { NumberAnimation { duration: Theme.paced(200); easing.type: Easing.InOutBack } }
            }
            SequentialAnimation {
                running: root.model.reached
                PauseAnimation { duration: Theme.paced(200) }
                NumberAnimation { target: badge; property: "x"; to: 14; duration: Theme.paced(80) }
                NumberAnimation { target: badge; property: "x"; to: -14; duration: Theme.paced(160) }
                NumberAnimation { target: badge; property: "x"; to: 8; duration: Theme.paced(160) }
                NumberAnimation { target: badge; property: "x"; to: 0; duration: Theme.paced(120) }
            }
        }

        Title {
            Layout.alignment: Qt.AlignHCenter
            text: "تبریک! به سطح " + "\u2066" + root.model.newLevel + "\u2069" + " رسیدی"
            opacity: root.model.reached ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.paced(400) } }
        }

        Row {
            id: row

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge
            onXChanged: root.model.origin = row.mapToItem(root, row.width / 2, row.height / 2)

            Repeater {
                model: root.model.rewards

                RewardItem {
                    required property var modelData
                    required property int index

                    reward: modelData
                    size: 200
                    shown: index < root.model.shownCount
                }
            }
        }

        RichLabel {
            Layout.fillWidth: true
            markup: root.model.maxLifeText
            centered: true
            size: Theme.fontLarge
            color: Theme.green
            opacity: root.model.maxLifeText.empty ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: Theme.paced(3000); easing.type: Easing.OutQuad } }
        }

        Item { Layout.fillHeight: true }
    }

    Button {
        id: proceed

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        objectName: "levelUp.continue"
        text: "ادامه"
        glowing: true
        interactable: root.model.continuable
        onClicked: root.model.Continue()
    }
}
