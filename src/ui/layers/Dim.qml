import QtQuick
import Vuskhold.Ui

// The dark behind a popup or a drawer; a tap on it dismisses.
Rectangle {
    id: root

    required property LayerView owner

    anchors.fill: parent
    color: Theme.dim

    MouseArea {
        objectName: root.owner.objectName + ".dim"
        anchors.fill: parent
        // Not while fading in, or a double tap would close what it has just opened.
        enabled: root.owner.closable && root.opacity === 1 && root.owner.opacity === 1
        onClicked: root.owner.dismiss()
    }
}
