import QtQuick
import Vuskhold.Ui

// A level number on a gold-rimmed diamond.
Item {
    id: root

    property int level
    property real size: 64

    implicitWidth: size
    implicitHeight: size

    RoundRect {
        anchors.centerIn: parent
        width: root.size * 0.8
        height: width
        rotation: 45
        radius: width * 0.2
        border { width: root.size * 0.05; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.red }
            GradientStop { position: 1; color: Theme.velvet }
        }
    }

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.size * 0.04
        text: root.level
        size: root.size * (root.level > 99 ? 0.36 : 0.46)
        bold: true
    }
}
