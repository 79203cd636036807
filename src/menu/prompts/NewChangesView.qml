pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property NewChanges model

    objectName: "newChanges"
    manager: model
    title: model.title
    tone: Theme.green
    boxWidth: 1240

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: Math.max(200, contentHeight)
        model: root.model.rows

        delegate: Card {
            id: row

            required property var modelData

            width: ListView.view.width
            height: Math.max(Theme.touch, note.implicitHeight + 2 * Theme.gap)

            Icon {
                id: bullet

                anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                name: "star"
                size: 40
            }

            RichLabel {
                id: note

                anchors { left: bullet.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                markup: row.modelData
            }
        }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 360
        objectName: "newChanges.confirm"
        text: "بزن بریم"
        onClicked: root.dismiss()
    }
}
