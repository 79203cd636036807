import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// The room's controls, and how long the wait has been.
Item {
    id: root

    required property RankedMatchRoomController room
    readonly property FriendlyRoom lobby: room.lobby

    component Clock: Column {
        property alias caption: captionLabel.text
        property string time
        property alias color: timeLabel.color

        width: 190
        spacing: -10

        Label { id: captionLabel; width: parent.width; size: Theme.fontTiny; centered: true; color: Theme.textMuted }

        Label {
            id: timeLabel

            width: parent.width
            text: "\u2066" + parent.time + "\u2069"
            size: Theme.fontLarge
            bold: true
            centered: true
        }
    }

    implicitHeight: Theme.touch
    enabled: !room.locked

    Row {
        anchors.left: parent.left
        spacing: Theme.gap

        Button {
            id: roles

            // The roles have changed: it glows yellow and fades back to its own colour, over and over.
            property color flash: Theme.plum
            readonly property color yellow: "#ffeb04"

            objectName: "room.roles"
            text: "نقش‌ها"
            iconName: "poker-hand"
            tone: flash
            interactable: root.room.cards.cards.length > 0
            onClicked: root.room.cards.ShowRolesPanel()

            SequentialAnimation {
                running: root.room.cards.flashing
                loops: Animation.Infinite
                onRunningChanged: {
                    whiten.stop();
                    if (running)
                        return;
                    if (root.room.cards.flashFades)
                        whiten.start();
                    else
                        roles.flash = Theme.plum;
                }

                ColorAnimation { target: roles; property: "flash"; from: roles.yellow; to: Theme.plum; duration: Theme.paced(2000) }
                ColorAnimation { target: roles; property: "flash"; to: roles.yellow; duration: Theme.paced(2000) }
            }

            ColorAnimation { id: whiten; target: roles; property: "flash"; to: Theme.plum; duration: Theme.paced(1000) }
        }

        IconButton {
            objectName: "room.rules"
            visible: root.room.friendly
            iconName: "info"
            onClicked: root.lobby.ShowInfo()
        }

        IconButton {
            objectName: "room.mic"
            visible: root.room.voice.micAvailable
            iconName: root.room.voice.micMuted ? "mic-off" : "mic"
            tone: root.room.voice.micMuted ? Theme.red : Theme.green
            onClicked: root.room.ToggleMicrophone()
        }
    }

    Button {
        objectName: "room.start"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        visible: root.lobby.joined
        interactable: !root.lobby.startPending
        text: root.lobby.startCaption
        iconName: root.lobby.creator ? "revolver" : root.lobby.ready ? "check" : "hand-ok"
        tone: root.lobby.ready ? Theme.green : Theme.amber
        glowing: !root.lobby.ready
        onClicked: root.lobby.ReadyOrStart()
    }

    Row {
        anchors.centerIn: parent
        visible: !root.room.friendly && !root.room.countdown.counting
        spacing: Theme.gap

        Spinner { anchors.verticalCenter: parent.verticalCenter; size: 56 }
        Label { text: "در انتظار تکمیل اتاق"; color: Theme.textMuted }
    }

    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

        Clock { visible: !root.room.friendly; caption: "میانگین انتظار"; time: root.room.averageWait }
        Clock { caption: "زمان انتظار"; time: root.room.waited.text; color: Theme.gold }
    }
}
