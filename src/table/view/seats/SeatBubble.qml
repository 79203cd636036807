pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A speech bubble with a reaction's picture: an emote, a raised hand or a request for a challenge.
Pop {
    id: root

    property string reaction
    // The local player may answer it with a tap.
    property bool inviting
    property bool confirmed
    property url picture
    readonly property color rim: confirmed ? Theme.success : inviting ? Theme.amber : Theme.text

    signal tapped

    // The picture stays while the bubble shrinks away.
    onReactionChanged: if (reaction) picture = Art.Reaction(reaction)

    width: 82
    height: 88
    transformOrigin: Item.Bottom

    // Made only while shown: a seat has two and seldom shows them.
    Repeater {
        model: root.visible ? 1 : 0

        Item {
            anchors.fill: parent

            Glow {
                anchors.centerIn: disc
                width: 190
                height: width
                visible: root.inviting || root.confirmed
                color: root.rim
            }

            Stud {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
                width: 20
                color: root.rim
            }

            RoundRect {
                id: disc

                anchors.horizontalCenter: parent.horizontalCenter
                width: 78
                height: width
                radius: width / 2
                color: root.confirmed ? Theme.felt : Theme.surface
                border { width: 3.5; color: root.rim }

                Picture {
                    anchors { fill: parent; margins: 5 }
                    source: root.picture
                }

                SequentialAnimation on scale {
                    running: root.inviting && root.visible
                    alwaysRunToEnd: true
                    loops: Animation.Infinite

                    NumberAnimation { to: 1.12; duration: 450; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
                }
            }

            ButtonBase {
                objectName: "accept"
                anchors { fill: parent; margins: -8 }
                enabled: root.inviting
                onClicked: root.tapped()
            }
        }
    }
}
