pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The boards along the top and the buttons along the bottom. The stage is mirrored: `left` is the screen's right.
Item {
    id: root

    required property GameMapsCtr model
    readonly property TableButton ownRole: model.buttons.Find("ownRoleButton")
    readonly property TableButton exit: model.buttons.Find("exitGameButton")
    readonly property var dealtInTurn: ["menuButton", "rolesButton", "deathReportButton"]
    // Where the own role card rests.
    readonly property point roleCardHome: Qt.point(roleButton.x + roleButton.width - 56, roleButton.y + roleButton.height / 2)

    PhaseBoardView {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        board: root.model.board
        icons: root.model.icons
        timer: root.model.timer
    }

    DayBoard {
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        model: root.model.lights
    }

    Row {
        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
        spacing: Theme.gapSmall
        visible: opacity > 0
        // It takes taps once it has faded in; a spectator's and a referee's is there at once.
        enabled: opacity === 1
        opacity: root.model.game.topRightPanel ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: root.model.game.topRightAtOnce ? 0 : Theme.paced(1000) } }

        Button {
            objectName: root.exit.name
            visible: root.exit.shown
            interactable: root.exit.usable
            width: 190
            height: 80
            text: root.exit.caption.text
            size: Theme.fontSmall + 2
            iconName: "exit-door"
            tone: Theme.red
            onClicked: root.exit.Press()
        }

        Chip {
            objectName: "spectatorCount"
            y: 12
            text: root.model.game.spectatorText || "0"
            iconName: "eye"
        }
    }

    Row {
        anchors { bottom: parent.bottom; right: parent.right; margins: Theme.gap; bottomMargin: Theme.gapSmall }
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: root.model.buttons.all

            TableButtonView {
                required property TableButton modelData

                readonly property int dealt: root.dealtInTurn.indexOf(button.name)

                button: modelData
                shown: button.shown && button !== root.ownRole && button !== root.exit
                // The keys that the role card leaves behind grow in one after another, slowly; the others in half
                // a second.
                springTime: Theme.paced(dealt < 0 ? 500 : 1000)
                delay: button.comesAtOnce ? 0 : Theme.paced(200 * Math.max(0, dealt))
            }
        }
    }

    OwnRoleButton {
        id: roleButton

        anchors { bottom: parent.bottom; left: parent.left; margins: Theme.gap }
        button: root.ownRole
    }

    Row {
        anchors { bottom: parent.bottom; left: parent.left; margins: Theme.gap; bottomMargin: Theme.gapSmall }

        Repeater {
            model: root.model.refereeButtons.all

            TableButtonView {
                required property TableButton modelData

                button: modelData
                size: 112
                tone: button.name === "refereeTalkButton" && root.model.game.micMissing ? Theme.grey : Theme.blue
            }
        }
    }

    // Each button of a turn has a slot of its own, kept while it is hidden, so that none moves when another comes
    // or goes and a tap lands where the player saw the button.
    Row {
        id: turnButtons

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.gapSmall }

        Repeater {
            model: root.model.workerButtons.all

            Item {
                id: slot

                required property TableButton modelData

                width: 170
                height: key.height

                TableButtonView {
                    id: key

                    anchors.horizontalCenter: parent.horizontalCenter
                    button: slot.modelData
                    size: 132
                    fadesIn: root.model.turnButtonsFadeIn
                    tone: ({
                        "talkButton": root.model.game.micMissing ? Theme.grey : root.model.game.micMuted ? Theme.red : Theme.green,
                        "voteButton": Theme.red,
                        "skipButton": Theme.blue,
                        "challengeButton": Theme.velvet
                    })[button.name] ?? Theme.purple
                }
            }
        }
    }

    ReActionsView {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 200 }
        model: root.model.reactions
    }
}
