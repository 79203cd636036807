import QtQuick
import QtQuick.Shapes
import Vuskhold.Ui

// A title on a banner with pointed ends.
Shape {
    id: root

    property alias text: title.text
    property color tone: Theme.red
    readonly property real point: height * 0.4

    implicitWidth: Math.max(420, title.implicitWidth + 190)
    implicitHeight: 92

    ShapePath {
        strokeColor: Theme.gold
        strokeWidth: 3
        fillGradient: LinearGradient {
            y2: root.height

            GradientStop { position: 0; color: root.tone }
            GradientStop { position: 1; color: Qt.darker(root.tone, 2.1) }
        }
        startY: root.height / 2

        PathLine { x: root.point; y: 0 }
        PathLine { x: root.width - root.point; y: 0 }
        PathLine { x: root.width; y: root.height / 2 }
        PathLine { x: root.width - root.point; y: root.height }
        PathLine { x: root.point; y: root.height }
        PathLine { x: 0; y: root.height / 2 }
    }

    Stud { anchors { left: parent.left; margins: 40; verticalCenter: parent.verticalCenter } }
    Stud { anchors { right: parent.right; margins: 40; verticalCenter: parent.verticalCenter } }
    Title { id: title; anchors.centerIn: parent; size: Theme.fontLarge + 2 }
}
