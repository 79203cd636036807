import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// One figure of the result: the box grows, slides to its place, takes its border, and then counts.
Item {
    id: root

    required property ResultCounter counter
    // An EndGamePanel.Stage.
    required property int stage
    property string currency
    property string caption
    // Stamps the box with "×2".
    property bool doubled
    // How far to the side of its place it appears.
    property real offset

    implicitWidth: 410
    implicitHeight: 190

    Card {
        width: parent.width
        height: parent.height
        x: root.stage >= EndGamePanel.BoxesPlaced ? 0 : root.offset
        scale: root.stage >= EndGamePanel.Borders ? 1 : root.stage >= EndGamePanel.Boxes ? 1.1 : 0

        Behavior on x { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
        // It swells in slowly and settles back quicker, as its border comes.
        Behavior on scale {
            id: swelling

            NumberAnimation { duration: Theme.paced(swelling.targetValue === 1 ? 500 : 1000); easing.type: Easing.OutBack }
        }

        // The gilt comes as a frame of its own, springing out from the middle while the box settles back.
        RoundRect {
            objectName: "border"
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border { width: 3; color: Theme.gold }
            scale: root.stage >= EndGamePanel.Borders ? 1 : 0

            Behavior on scale { NumberAnimation { duration: Theme.paced(1000); easing.type: Easing.OutBack } }
        }

        CurrencyIcon {
            id: icon

            anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            currency: root.currency
            size: 120
        }

        Column {
            anchors { left: icon.right; right: parent.right; margins: Theme.gapSmall; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: -14

            Label { width: parent.width; text: root.caption; centered: true; bold: true; color: Theme.textMuted }

            Title {
                width: parent.width
                // Isolated, so that a minus stays on the left of its number.
                text: "\u2066" + Kit.Grouped(root.counter.value) + "\u2069"
                height: 112
                size: Theme.fontHuge - 12
                fontSizeMode: Text.HorizontalFit
                color: root.counter.value < 0 ? Theme.danger : Theme.gold

                SequentialAnimation on scale {
                    running: root.counter.pulsing
                    loops: Animation.Infinite
                    alwaysRunToEnd: true

                    NumberAnimation { to: 1.2; duration: Theme.paced(200); easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 1; duration: Theme.paced(200); easing.type: Easing.InOutQuad }
                }
            }
        }

        Pop {
            anchors { right: parent.right; top: parent.top; margins: -26 }
            width: 88
            height: width
            rotation: -12
            shown: root.doubled

            RoundRect {
                anchors.fill: parent
                radius: width / 2
                color: root.counter.value < 0 ? Theme.red : Theme.green
                border { width: 3; color: Theme.gold }
            }

            Label { anchors { centerIn: parent; verticalCenterOffset: 3 } text: "\u2066×2\u2069"; size: Theme.fontLarge; bold: true }
        }
    }
}
