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
    }

    Item {
        anchors { left: icon.right; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }

        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            scale: Math.min(1, parent.width / width)
            LayoutMirroring.enabled: false

            Label { id: amount; text: root.shown; bold: true }

            Label {
                anchors.baseline: amount.baseline
                text: root.suffix
                size: 25
                color: Theme.textMuted
            }
        }

        SequentialAnimation on scale {
            running: root.counter.counting
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { from: 1; to: root.pulse; duration: 100; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 100; easing.type: Easing.InOutQuad }
        }
    }
}
