import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// One counter of the status bar. It is a button only once the screen behind it has registered.
ButtonBase {
    id: root

    required property Counter counter
    required property string currency
    property string shown: Kit.Grouped(counter.value)
    property string suffix
    property real pulse: 1.2
    // The bar's offset on the stage.
    required property point origin
    property UIController hub
    property int screenId: -1
    // Flying rewards go to this copy of the counter.
    property bool tracking: true

    objectName: "status." + currency
    implicitWidth: 236
    implicitHeight: 84
    enabled: hub !== null && screenId >= 0 && hub.registered[screenId]
    onClicked: hub.Open(screenId)

    Binding {
        target: root.counter
        when: root.tracking
        property: "position"
        value: Qt.point(root.origin.x + root.x + icon.x + icon.width / 2, root.origin.y + root.height / 2)
        restoreMode: Binding.RestoreNone
    }

    Card {
        anchors { fill: parent; margins: 10; leftMargin: 30; rightMargin: 0 }
        radius: height / 2
        sunken: true
        border.color: root.counter.counting ? Theme.gold : Theme.goldDeep
    }

    CurrencyIcon {
        id: icon

        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        currency: root.currency
        size: 80

        // Each icon that flies in knocks it up again.
        SequentialAnimation {
            id: knock

            PropertyAction { target: icon; property: "scale"; value: 1 }
            NumberAnimation {
                target: icon; property: "scale"; to: 1.2; duration: Theme.paced(100); easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                target: icon; property: "scale"; to: 1; duration: Theme.paced(100); easing.type: Easing.InOutQuad
            }
        }
        Connections {
            target: root.counter

            function onTouched() { knock.restart() }
        }
    }

    Item {
        id: figure

        readonly property bool counting: root.counter.counting

        anchors { left: icon.right; leftMargin: 6; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        onCountingChanged: {
            if (counting) {
                settle.stop()
                throb.restart()
            } else {
                throb.stop()
                settle.restart()
            }
        }
        Component.onCompleted: if (counting) throb.start()

        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            // Fitted as it swells, so that at its largest it still keeps off the icon.
            scale: Math.min(1, parent.width / width / root.pulse)
            LayoutMirroring.enabled: false

            Label { id: amount; text: root.shown; bold: true }

            Label {
                anchors.baseline: amount.baseline
                text: root.suffix
                size: 25
                color: "#d9d9d9"
            }
        }

        // The figure throbs for as long as it counts, and settles once it has.
        SequentialAnimation {
            id: throb

            loops: Animation.Infinite

            NumberAnimation {
                target: figure; property: "scale"; from: 1; to: root.pulse
                duration: Theme.paced(200); easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                target: figure; property: "scale"; to: 1; duration: Theme.paced(200); easing.type: Easing.InOutQuad
            }
        }
        NumberAnimation {
            id: settle

            target: figure; property: "scale"; to: 1; duration: Theme.paced(100); easing.type: Easing.InOutQuad
        }
    }
}
