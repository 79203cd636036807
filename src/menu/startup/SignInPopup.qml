pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vuskhold.Menu
import Vuskhold.Ui

// The frame of both forms, with their first step: the rules. Its `steps` are the FormSteps that follow.
Popup {
    id: root

    required property SignInForm form
    property alias steps: stage.children

    manager: form
    title: form.title
    boxWidth: 1160

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 640

        FormStep {
            form: root.form
            step: 0

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sunken: true

                ListView {
                    anchors { fill: parent; margins: Theme.gap }
                    clip: true
                    spacing: 6
                    model: root.form.rules
                    boundsBehavior: Flickable.StopAtBounds
                    T.ScrollBar.vertical: ScrollBar {}

                    delegate: RichLabel {
                        required property var modelData

                        width: ListView.view.width
                        leftPadding: Theme.gap
                        rightPadding: Theme.gap
                        lineHeight: 1.12
                        markup: modelData
                    }
                }
            }

            Button {
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumWidth: 480
                objectName: root.objectName + ".acceptRules"
                text: "قوانین را می‌پذیرم"
                iconName: "check"
                tone: Theme.green
                onClicked: root.form.SubmitRoles()
            }
        }

        Item { id: stage; anchors.fill: parent }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: 3

            Stud {
                required property int index

                width: 14
                color: index <= root.form.step ? Theme.gold : Theme.line
            }
        }
    }
}
