import QtQuick
import Vuskhold.Ui

// A gold rule that fades out at both ends.
Item {
    id: root

    property bool studded: true

    implicitWidth: 400
    implicitHeight: 14

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(Theme.goldDeep, 0) }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: Theme.alpha(Theme.goldDeep, 0) }
        }
    }

    Stud {
        anchors.centerIn: parent
        visible: root.studded
        width: 12
    }
}
