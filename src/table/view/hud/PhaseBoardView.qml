import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The board that hangs over the table: two typed lines between the phase icons and the turn's clock.
Item {
    id: root

    required property PhaseBoard board
    required property PhaseIcons icons
    required property HeadTimer timer

    // The whole shaped line is drawn at once and uncovered from the right, the way it reads, so that no letter ever
    // stands half-joined while it is typed.
    component Line: Item {
        id: line

        property var markup: Kit.Plain("")
        property real progress: 1
        property alias size: label.size
        property alias color: label.color
        readonly property alias text: label.text
        readonly property real textWidth: Math.min(width, label.contentWidth)

        width: 560
        height: 56

        Item {
            id: window

            x: line.progress >= 1 ? 0 : (line.width + line.textWidth) / 2 - width
            width: line.progress >= 1 ? line.width : line.textWidth * line.progress
            height: line.height
            clip: line.progress < 1

            RichLabel {
                id: label

                x: -window.x
                width: line.width
                height: line.height
                markup: line.markup
                centered: true
                bold: true
                wrapMode: Text.NoWrap
                scale: Math.min(1, width / Math.max(1, contentWidth))
            }
        }
    }

    component PhaseLamp: RoundRect {
        id: lamp

        property string iconName
        property bool lit
        property color tone: Theme.amber

        width: 52
        height: width
        radius: width / 2
        color: lit ? tone : Theme.well
        border { width: 2; color: lit ? Theme.text : Theme.goldDeep }

        Glow {
            anchors.centerIn: parent
            z: -1
            width: 120
            height: width
            visible: lamp.lit
            color: lamp.tone
            opacity: 0.7
        }

        Icon {
            anchors.centerIn: parent
            name: lamp.iconName
            size: 34
            color: lamp.lit ? Theme.night : Theme.textFaint
        }
    }

    objectName: "phaseBoard"
    implicitWidth: 800
    implicitHeight: 150
    visible: opacity > 0
    opacity: board.shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.slow } }

    Frame {
        anchors { fill: parent; topMargin: -44 }
        tone: Theme.surface
    }

    Line {
        objectName: "phaseBoard.title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.board.detail.empty ? 34 : 10
        markup: root.board.title
        progress: root.board.titleTyped / Math.max(1, markup.length)
        size: Theme.fontLarge + 2
        color: Theme.gold
    }

    Line {
        objectName: "phaseBoard.detail"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        markup: root.board.detail
        progress: root.board.detailTyped / Math.max(1, markup.length)
        size: Theme.fontBody + 2
    }

    // An ornament for when there is nothing to say.
    Divider {
        anchors { centerIn: parent; verticalCenterOffset: -12 }
        width: 420
        visible: root.board.title.empty && root.board.detail.empty
    }

    Row {
        objectName: "phaseBoard.icons"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        spacing: 10
        visible: root.icons.shown

        PhaseLamp { iconName: "sun"; lit: root.icons.day }
        PhaseLamp { iconName: "chat-bubble"; lit: root.icons.talk }
        PhaseLamp { iconName: "whistle"; lit: root.icons.supervisor; tone: Theme.danger }
        PhaseLamp { iconName: "scales"; lit: root.icons.defence }
        PhaseLamp { iconName: "moon"; lit: root.icons.night; tone: Theme.moon }
    }

    TurnClock {
        anchors { horizontalCenter: parent.left; horizontalCenterOffset: 40; top: parent.top; topMargin: 12 }
        model: root.timer
    }
}
