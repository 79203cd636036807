pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property QueueReadyCtr model

    objectName: "readyCheck"
    manager: model
    closable: model.penalty
    title: model.penalty ? "جریمه" : "بازی پیدا شد!"
    tone: model.penalty ? Theme.red : Theme.felt

    TimeRing {
        Layout.alignment: Qt.AlignHCenter
        seconds: root.model.secondsLeft
        share: root.model.shareLeft
        tone: root.model.confirmed && !root.model.penalty ? Theme.success
            : root.model.penalty || root.model.secondsLeft < 3 ? Theme.danger : Theme.amber
    }

    // The penalty's words carry their own, smaller size.
    RichLabel {
        Layout.fillWidth: true
        markup: root.model.info
        size: Theme.fontLarge
        bold: !root.model.penalty
        centered: true
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.model.penalty
        spacing: 6

        Repeater {
            model: Math.max(0, Math.min(root.model.maxPlayers, 12))

            Icon {
                required property int index

                name: "spy"
                size: 56
                color: index < root.model.readyPlayers ? Theme.success : Theme.line
            }
        }

        Item { width: Theme.gapSmall; height: 1 }

        Chip {
            anchors.verticalCenter: parent.verticalCenter
            text: root.model.readyPlayers + "/" + root.model.maxPlayers
            tone: Theme.success
        }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 500
        Layout.topMargin: Theme.gapSmall
        objectName: "readyCheck.confirm"
        visible: !root.model.penalty
        interactable: !root.model.confirmed
        text: root.model.confirmed ? "در انتظار دیگران..." : "آماده‌ام"
        iconName: root.model.confirmed ? "hourglass" : "check"
        tone: Theme.green
        glowing: true
        onClicked: root.model.Confirm()
    }
}
