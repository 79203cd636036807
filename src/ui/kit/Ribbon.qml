import QtQuick
import Vuskhold.Ui

// A title on a banner with pointed ends.
Item {
    id: root

    property alias text: title.text
    property color tone: Theme.red

    implicitWidth: Math.max(420, title.implicitWidth + 190)
    implicitHeight: 92

    BorderImage {
        anchors.fill: parent
        source: Kit.Decor("ribbon", root.tone)
        border { left: 60; right: 60 }
    }

    Title { id: title; anchors.centerIn: parent; size: Theme.fontLarge + 2 }
}
