pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// A round key with a caption beneath, for any TableButton. It springs in, fading in with the spring where
// `fadesIn`, and goes by fading at its full size over the button's fade time; once faded, its size goes at once.
// It takes no tap from the moment it starts to go.
Pop {
    id: root

    required property TableButton button
    property real size: Theme.touch
    property color tone: Theme.plum
    property bool fadesIn: false
    // How long its spring in lasts; a button shown at once has none.
    property int springTime: Theme.slow

    shown: button.shown
    duration: button.comesAtOnce ? 0 : springTime
    fadesAway: true
    fadeTime: Theme.paced(button.fadeTime)
    fadeInTime: fadesIn && !button.comesAtOnce ? Theme.slow : 0
    width: Math.max(size, caption.implicitWidth) + Theme.gap
    height: size + 40

    ButtonBase {
        id: key

        objectName: root.button.name
        anchors.fill: parent
        interactable: root.button.usable && root.button.settled
        text: root.button.caption.text
        onClicked: root.button.Press()

        // A key's face is made while it is shown: most of a table's keys are hidden at any time.
        Repeater {
            model: root.visible ? 1 : 0

            ButtonFace {
                id: face

                anchors.horizontalCenter: key.horizontalCenter
                width: root.size
                height: root.size
                radius: width / 2
                tone: root.button.usable || !root.shown ? root.tone : Theme.grey

                Picture {
                    anchors { centerIn: parent; verticalCenterOffset: -3 }
                    width: root.size * (String(source).startsWith("image://icon") ? 0.56 : 0.94)
                    height: width
                    source: root.button.icon
                    opacity: root.button.usable || !root.shown ? 1 : 0.55
                }

                // The cool-down drains like a glass.
                Item {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * root.button.coolDown
                    visible: height > 0
                    clip: true

                    RoundRect {
                        anchors.bottom: parent.bottom
                        width: face.width
                        height: face.height
                        radius: face.radius
                        color: Theme.dim
                    }
                }

                RoundRect {
                    anchors { top: parent.top; left: parent.left; margins: -4 }
                    visible: root.button.count !== ""
                    width: 46
                    height: width
                    radius: width / 2
                    color: Theme.night
                    border { width: 2.5; color: Theme.gold }

                    Label {
                        anchors { centerIn: parent; verticalCenterOffset: 3 }
                        text: root.button.count
                        size: Theme.fontSmall + 2
                        bold: true
                    }
                }
            }
        }

        Label {
            id: caption

            anchors { top: parent.top; topMargin: root.size; horizontalCenter: parent.horizontalCenter }
            text: root.button.caption.text
            size: Theme.fontSmall
            bold: true
            style: Text.Outline
            styleColor: Theme.night
        }
    }
}
