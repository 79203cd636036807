import QtQuick
import Vuskhold.Ui

// A value between a minus and a plus, named "<objectName>.minus" and ".plus". The model owns the value.
Card {
    id: root

    property string text
    property bool canDecrease: true
    property bool canIncrease: true

    signal stepped(int step)

    implicitWidth: 380
    implicitHeight: Theme.touch
    radius: height / 2
    sunken: true

    IconButton {
        anchors { left: parent.left; margins: 6; verticalCenter: parent.verticalCenter }
        objectName: root.objectName + ".plus"
        iconName: "plus"
        size: root.height - 12
        interactable: root.canIncrease
        autoRepeat: true
        onClicked: root.stepped(1)
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 2 * parent.height
        text: root.text
        size: Theme.fontLarge
        fontSizeMode: Text.HorizontalFit
        bold: true
        centered: true
        color: Theme.gold
    }

    IconButton {
        anchors { right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
        objectName: root.objectName + ".minus"
        iconName: "minus"
        size: root.height - 12
        interactable: root.canDecrease
        autoRepeat: true
        onClicked: root.stepped(-1)
    }
}
