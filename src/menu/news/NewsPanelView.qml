pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property NewsPanel model

    objectName: "news"
    manager: model
    title: "اخبار"
    tone: Theme.blue
    boxWidth: 1300
    closable: !model.building

    ListPane {
        Layout.fillWidth: true
        Layout.preferredHeight: 640
        loading: root.model.building
        emptyText: "خبر جدیدی وجود ندارد"
        emptyIcon: "newspaper"
        model: root.model.rows
        spacing: Theme.gapSmall

        delegate: Card {
            id: row

            required property int index
            required property var modelData

            objectName: "news.item." + index
            width: ListView.view.width
            height: Math.max(Theme.touch, message.implicitHeight + time.implicitHeight + 3 * Theme.gap)
            highlighted: modelData.isNew

            RoundRect {
                id: mark

                anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 22
                height: 22
                radius: 11
                color: Theme.success
                visible: row.modelData.isNew

                // Fades out and back, half a second each way, while the news is open. The rows come together, and
                // so do their marks.
                SequentialAnimation on opacity {
                    running: mark.visible && root.raised
                    loops: Animation.Infinite

                    NumberAnimation { from: 1; to: 0; duration: Theme.paced(500) }
                    NumberAnimation { from: 0; to: 1; duration: Theme.paced(500) }
                }
            }
            RichLabel {
                id: message

                anchors { left: mark.right; right: parent.right; top: parent.top; margins: Theme.gap }
                markup: row.modelData.message
            }
            RichLabel {
                id: time

                anchors {
                    left: mark.right; right: parent.right; top: message.bottom
                    leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall
                }
                markup: row.modelData.time
                color: row.modelData.isNew ? "#49c00f" : Theme.textMuted
            }
        }
    }
}
