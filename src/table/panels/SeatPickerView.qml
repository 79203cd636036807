pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// A tray that rises from the bottom edge, within a thumb's reach, and leaves board, timer and targets in view.
Item {
    id: root

    required property SeatPicker model
    readonly property string name: model.objectName
    readonly property int seatCount: model.seats.length
    readonly property real padding: 36
    // Tiles shrink before they wrap, down to a fingertip.
    readonly property real tileWidth: Math.max(Theme.touch, Math.min(150, (body.width + Theme.gapSmall) / seatCount - Theme.gapSmall))
    readonly property real seatsWidth: seatCount * (tileWidth + Theme.gapSmall) - Theme.gapSmall + 1
    readonly property var picked: model.pickedSeats
    property bool completed: false
    property real entrance: model.open && completed ? 1 : 0

    objectName: name
    Component.onCompleted: completed = true

    // Springs up from nothing where it stands, and draws back into nothing with a swing at both ends.
    Behavior on entrance {
        id: spring

        NumberAnimation {
            duration: Theme.slow
            easing.type: spring.targetValue > 0 ? Easing.OutBack : Easing.InOutBack
        }
    }

    Frame {
        id: tray

        objectName: root.name + ".tray"
        // The frame's lower edge stays below the screen's.
        readonly property real hidden: 60

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height + hidden
        visible: root.entrance > 0
        scale: root.entrance
        transformOrigin: Item.Bottom
        width: root.width - 2 * Theme.gapSmall
        height: body.implicitHeight + 2 * Theme.gap + hidden
        tone: root.model.aims ? Theme.velvet : Theme.raised

        InputShield {}

        Picture {
            id: card

            anchors { left: parent.left; leftMargin: root.padding - 8; bottom: parent.bottom; bottomMargin: tray.hidden + Theme.gap }
            width: String(root.model.card) !== "" ? 216 : 0
            height: 316
            source: root.model.card
            asynchronous: true
            rotation: 3
            antialiasing: true

            Halo { visible: card.width > 0; color: Theme.amber; opacity: 0.45 }
        }

        ColumnLayout {
            id: body

            anchors { left: card.right; leftMargin: Theme.gap + 8; right: parent.right; rightMargin: root.padding; top: parent.top; topMargin: Theme.gap }
            spacing: Theme.gap

            RowLayout {
                Layout.preferredHeight: root.seatCount + root.model.options.length > 0 ? -1 : 170
                spacing: Theme.gapSmall + 4

                Column {
                    Layout.fillWidth: true
                    spacing: -6

                    Title { width: parent.width; text: root.model.heading; size: Theme.fontLarge; centered: false }
                    RichLabel { width: parent.width; markup: root.model.title; size: Theme.fontSmall + 2 }
                }

                // The team's microphone, inside the tray: above it, a tall tray would hide a seat's plate.
                IconButton {
                    objectName: root.name + ".microphone"
                    visible: root.model.talkButton.shown
                    iconName: root.model.game.micMuted || root.model.game.micMissing ? "mic-off" : "mic"
                    iconColor: Theme.text
                    tone: root.model.game.micMissing ? Theme.grey : root.model.game.micMuted ? Theme.red : Theme.green
                    onClicked: root.model.talkButton.Press()
                }

                Repeater {
                    // The main button comes last, in the corner.
                    model: Array.from(root.model.buttons).reverse()

                    Button {
                        id: pickerButton

                        required property var modelData
                        readonly property var countdown: root.model.countdowns[modelData.name]
                        // Waiting for the crosshair: it fills as the aim travels, and keeps a press for its arrival.
                        readonly property bool aiming: root.model.aimingButtons.includes(modelData.name)
                        readonly property bool kept: root.model.keptPress === modelData.name

                        objectName: root.name + "." + modelData.name
                        text: modelData.caption + (countdown === undefined ? "" : " (" + countdown + ")")
                        iconName: kept ? "hourglass" : ""
                        size: Theme.fontBody
                        tone: modelData.isMain ? Theme.amber : modelData.isPlain ? Theme.plum : Theme.red
                        glowing: modelData.isMain && !aiming
                        interactable: aiming || root.model.usableButtons.includes(modelData.name)
                        onClicked: root.model.Press(modelData.name)

                        // The way still to go, dimmed between key and caption; the lit part grows from the reading side.
                        RoundRect {
                            anchors { top: parent.top; right: parent.right }
                            z: -0.5
                            width: parent.width * (1 - root.model.aimArrival)
                            height: parent.height - 7
                            visible: pickerButton.aiming
                            radius: Theme.radius
                            color: Theme.alpha(Theme.night, 0.6)
                        }
                    }
                }
            }

            GridLayout {
                // A few seats leave room for the options beside them, and the tray stays low.
                columns: root.seatCount > 0 && root.seatsWidth < body.width / 2 ? 2 : 1
                columnSpacing: 2 * Theme.gap
                rowSpacing: Theme.gap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                visible: root.seatCount + root.model.options.length > 0

                Flow {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(body.width + 1, root.seatsWidth)
                    // As the seat numbers run round the table.
                    LayoutMirroring.enabled: RoomLayout.seatsRightToLeft
                    visible: root.seatCount > 0
                    spacing: Theme.gapSmall

                    Repeater {
                        model: root.model.seats

                        SeatTile {
                            required property int modelData

                            objectName: root.name + ".seat" + modelData
                            width: root.tileWidth
                            seat: modelData
                            player: root.model.PlayerAt(modelData)
                            picked: root.picked.includes(modelData)
                            aimed: root.model.aims
                            value: root.model.seatValues[modelData] ?? ""
                            onClicked: root.model.PickSeat(modelData)
                        }
                    }
                }

                Column {
                    Layout.fillWidth: true
                    visible: root.model.options.length > 0
                    spacing: Theme.gapSmall

                    Label { width: parent.width; visible: text !== ""; text: root.model.optionsCaption; size: Theme.fontSmall; color: Theme.gold }

                    Flow {
                        id: options

                        // Roles that need more than one row share the rows evenly.
                        readonly property int count: root.model.options.length
                        readonly property int rows: Math.max(1, Math.ceil(count / Math.max(1, Math.floor(width / 270))))
                        readonly property int columns: Math.max(1, Math.ceil(count / rows))
                        readonly property int columnWidth: (width + spacing) / columns - spacing

                        width: parent.width
                        spacing: Theme.gapSmall

                        Repeater {
                            model: root.model.options

                            OptionTile {
                                required property int index
                                required property var modelData

                                objectName: root.name + ".option" + index
                                width: !picture ? options.width : options.rows > 1 ? options.columnWidth : implicitWidth
                                text: modelData.text
                                picture: modelData.picture
                                picked: root.model.pickedOption === index
                                onClicked: root.model.PickOption(index)
                            }
                        }
                    }
                }
            }
        }
    }

    // The value of one seat, asked over the tray: a toggle for each, at most one on.
    Item {
        anchors.fill: parent
        visible: root.model.askedSeat > 0

        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.night, 0.55)

            InputShield {}
        }

        Frame {
            objectName: root.name + ".valueDialog"
            // Under the board and above the notices of the middle of the screen.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            width: 640
            height: dialogBody.implicitHeight + 2 * Theme.gap

            InputShield {}

            Column {
                id: dialogBody

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                spacing: Theme.gapSmall

                RichLabel {
                    width: parent.width
                    markup: root.model.seatValueTitle
                    size: Theme.fontBody
                    horizontalAlignment: Text.AlignHCenter
                }

                Repeater {
                    model: root.model.seatValueOptions

                    Switch {
                        required property int index
                        required property var modelData

                        objectName: root.name + ".value" + index
                        width: parent.width
                        text: modelData.text
                        interactable: modelData.offered
                        opacity: interactable ? 1 : 0.45
                        checked: root.model.askedValue === index
                        onClicked: root.model.ToggleSeatValue(index)
                    }
                }

                Button {
                    objectName: root.name + ".valueConfirm"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "تایید"
                    size: Theme.fontBody
                    tone: Theme.amber
                    glowing: true
                    onClicked: root.model.ConfirmSeatValue()
                }
            }
        }
    }
}
