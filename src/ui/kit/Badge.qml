import QtQuick
import Vuskhold.Ui

// A red counter that hides at zero.
RoundRect {
    id: root

    property int count
    // What it reads; a screen that gives the count as "+N" sets it.
    property string text: count > 99 ? "99+" : count
    property color tone: Theme.red

    visible: count > 0
    implicitWidth: Math.max(42, label.implicitWidth + 20)
    implicitHeight: 42
    radius: height / 2
    color: Qt.lighter(tone, 1.15)
    border { width: 2.5; color: Theme.gold }
    onCountChanged: pop.restart()

    Label {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        text: root.text
        size: Theme.fontTiny + 2
        bold: true
    }

    NumberAnimation on scale { id: pop; from: 1.4; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
}
