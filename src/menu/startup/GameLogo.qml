import QtQuick
import Vuskhold.Ui

Column {
    id: root

    property real wordsOpacity: 1

    spacing: -4

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 380
        height: 380
        address: "Logo"
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 166
        opacity: root.wordsOpacity
        text: "VUSKHOLD"
        size: 132
        font.letterSpacing: 10
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: root.wordsOpacity
        spacing: Theme.gap

        Divider { anchors.verticalCenter: parent.verticalCenter; width: 180 }
        Label { text: "EMBER FOLK"; font.letterSpacing: 14; bold: true }
        Divider { anchors.verticalCenter: parent.verticalCenter; width: 180 }
    }
}
