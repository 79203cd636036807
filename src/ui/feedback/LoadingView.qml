pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Item {
    id: root

    required property PanelSceneLoading model

    objectName: "sceneLoading"
    anchors.fill: parent

    InputShield {}
    Backdrop { tint: Theme.velvet }

    Frame {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50
        width: 1400
        height: 520
        visible: root.model.tipCount > 0

        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: "آیا می‌دانستید؟"
        }

        RowLayout {
            anchors { fill: parent; margins: 100 }
            spacing: 64

            Emblem { visible: iconName !== ""; iconName: root.model.tipIcon; size: 280 }

            Picture {
                Layout.preferredWidth: 440
                Layout.preferredHeight: 320
                visible: String(source) !== ""
                source: root.model.tipImage
            }

            RichLabel {
                Layout.fillWidth: true
                markup: Kit.Tags(root.model.tipText)
                size: Theme.fontLarge
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 44 }
            spacing: 20

            Repeater {
                model: root.model.tipMarks

                Stud {
                    required property bool modelData

                    width: 13
                    color: modelData ? Theme.gold : Theme.line
                }
            }
        }

        IconButton {
            anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter }
            objectName: "sceneLoading.previous"
            iconName: "back"
            onClicked: root.model.ButtonPrevious()
        }

        IconButton {
            anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter }
            objectName: "sceneLoading.next"
            iconName: "forward"
            onClicked: root.model.ButtonNext()
        }
    }

    Emblem {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50
        visible: root.model.tipCount === 0
        iconName: "fedora"
        tone: Theme.red
        size: 340
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 110 }
        spacing: Theme.gap

        Spinner { size: 88 }
        Label { height: 88; text: root.model.message; size: Theme.fontLarge; bold: true }
    }
}
