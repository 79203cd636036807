import QtQuick
import Vuskhold.Ui

// A name under a medal with the seat's number, or with the referees' whistle, and the speaker icon beside it.
ButtonBase {
    id: root

    // 0 for a referee.
    property int number
    property bool own
    property bool teammate
    property bool dead
    property bool speaker
    property bool speaking
    // The own microphone is off.
    property bool muted

    implicitWidth: 140
    implicitHeight: 82
    opacity: dead ? 0.8 : 1

    RoundRect {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 40
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.night, 0.92)
        border.width: root.speaker || root.own ? 2.5 : 1.5
        border.color: root.speaker ? Theme.success : root.dead ? Theme.grey : root.own ? Theme.gold
                    : root.teammate ? Theme.danger : Theme.goldDeep

        Label {
            anchors { fill: parent; leftMargin: 7; rightMargin: 7; topMargin: 3 }
            text: root.text
            centered: true
            bold: true
            size: Theme.fontSmall - 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontTiny - 2
            color: root.teammate ? Theme.teammate : root.dead ? Theme.textMuted : Theme.text
        }
    }

    RoundRect {
        id: medal

        readonly property color tone: root.dead ? Theme.grey : root.number === 0 ? Theme.blue : Theme.velvet

        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: width
        radius: width / 2
        border { width: root.own ? 3.5 : 2; color: root.own ? Theme.ownSeat : root.dead ? Theme.textFaint : Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(medal.tone, 1.25) }
            GradientStop { position: 1; color: Qt.darker(medal.tone, 2) }
        }

        Label {
            anchors { centerIn: parent; verticalCenterOffset: 3 }
            visible: root.number > 0
            text: root.number
            size: Theme.fontBody - 2
            font.weight: Font.Black
            color: root.own ? Theme.ownSeat : Theme.text
        }

        Icon {
            anchors.centerIn: parent
            visible: root.number === 0
            name: "whistle"
            size: 30
        }
    }

    SeatBadge {
        objectName: root.objectName + ".speaker"
        anchors { left: medal.right; leftMargin: 1; verticalCenter: medal.verticalCenter; verticalCenterOffset: -3 }
        size: 44
        shown: root.speaker
        iconName: root.muted ? "mic-off" : root.speaking ? "speaker" : "mic"
        tone: root.muted ? Theme.red : root.speaking ? Theme.green : Theme.felt

        Glow {
            anchors.centerIn: parent
            z: -1
            width: 110
            height: width
            visible: root.speaking
            color: Theme.success
        }
    }
}
