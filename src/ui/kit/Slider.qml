import QtQuick
import QtQuick.Templates as T
import Vuskhold.Ui

// Bind `value` to the model and report in `onMoved`.
T.Slider {
    id: root

    property color tone: Theme.amber

    implicitWidth: 480
    implicitHeight: 80
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.NoFocus

    background: Item {
        ProgressBar {
            anchors { left: parent.left; right: parent.right; margins: 14; verticalCenter: parent.verticalCenter }
            value: root.position
            tone: root.tone
        }
    }
    handle: ButtonFace {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2 + 3
        implicitWidth: 56
        implicitHeight: 60
        radius: 28
        tone: Theme.gold
        lit: root.pressed
    }
}
