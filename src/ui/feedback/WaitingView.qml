import QtQuick
import Vuskhold.Ui

Item {
    id: root

    required property WaitingController model

    anchors.fill: parent

    Rectangle {
        objectName: "waiting"
        anchors.fill: parent
        visible: root.model.busy
        opacity: root.model.busy ? 1 : 0
        color: Theme.dim

        // A quick answer then shows no more than a flicker of the dim.
        Behavior on opacity { NumberAnimation { duration: Theme.normal } }

        InputShield {}
        Glow { anchors.centerIn: spinner; width: 460; height: 460; color: Theme.amber; opacity: 0.3 }
        Spinner { id: spinner; anchors.centerIn: parent; anchors.verticalCenterOffset: -50; size: 150 }

        Label {
            anchors { top: spinner.bottom; topMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
            text: root.model.details
            size: Theme.fontLarge
            bold: true
        }
    }

    Card {
        id: sign

        objectName: "poorNetwork"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        width: row.width + 2 * Theme.gapLarge
        height: 110
        tone: Theme.velvet
        visible: scale > 0
        scale: root.model.poorNetwork ? 1 : 0

        // It springs out on its way in and draws back before it goes.
        Behavior on scale {
            id: springing

            NumberAnimation {
                duration: Theme.slow
                easing.type: springing.targetValue > 0 ? Easing.OutBack : Easing.InBack
            }
        }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                id: signal

                name: "aerial-signal"
                size: 64

                SequentialAnimation {
                    running: root.model.poorNetwork
                    loops: Animation.Infinite
                    onRunningChanged: {
                        if (running)
                            settle.stop()
                        else
                            settle.restart()
                    }

                    NumberAnimation { target: signal; property: "opacity"; to: 0.2; duration: Theme.paced(1000) }
                    NumberAnimation { target: signal; property: "opacity"; to: 1; duration: Theme.paced(1000) }
                }

                NumberAnimation { id: settle; target: signal; property: "opacity"; to: 1; duration: Theme.paced(200) }
            }

            Label { height: 64; text: "اتصال اینترنت ضعیف است"; bold: true }
        }
    }
}
