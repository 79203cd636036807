pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property RoleCards model
    property bool enlarged

    objectName: "roles"
    manager: model
    title: "نقش‌های بازی"
    boxWidth: 1680
    onOpenChanged: enlarged = false

    GridPane {
        id: grid

        readonly property int columns: Math.max(5, Math.min(6, Math.ceil(count / 2)))

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(820, cellHeight * Math.max(1, Math.ceil(count / columns)))
        cellWidth: Math.floor(width / columns)
        cellHeight: columns > 5 ? 384 : 410
        emptyText: "نقشی اعلام نشده"
        model: root.model.cards

        delegate: ButtonBase {
            id: cell

            required property int index
            required property var modelData

            objectName: "roles.card" + index
            width: grid.cellWidth
            height: grid.cellHeight
            enabled: card.faceUp
            onClicked: {
                large.role = card.role
                root.enlarged = true
            }

            RoleCard {
                id: card

                anchors.centerIn: parent
                width: height * 600 / 880
                height: parent.height - 24
                role: cell.modelData.role
                side: cell.modelData.side
                faceUp: cell.index < root.model.turned
                // Edge-on half way, where the face takes over.
                duration: Theme.paced(800)
                easing: Easing.Linear

                Badge {
                    anchors { right: parent.right; top: parent.top; margins: -4 }
                    count: card.angle > 90 ? cell.modelData.count : 0
                    tone: cell.modelData.count > 1 ? Theme.red : Theme.plum
                }
            }
        }
    }

    // A card in the grid is too small for its description to be read.
    Rectangle {
        parent: root
        width: root.width
        height: root.height
        color: Theme.dim
        visible: opacity > 0
        opacity: root.enlarged ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.fast } }

        RoleCard { id: large; anchors.centerIn: parent; width: 600; height: 880; faceUp: true }
        MouseArea { objectName: "roles.enlarged"; anchors.fill: parent; onClicked: root.enlarged = false }
    }
}
