pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// A large plate in a double gold line with studded corners: the body of dialogs.
RoundRect {
    id: root

    property color tone: Theme.raised

    radius: Theme.radiusLarge
    border.width: 3
    border.color: Theme.goldDeep
    gradient: Gradient {
        GradientStop { position: 0; color: root.tone }
        GradientStop { position: 0.45; color: Qt.darker(root.tone, 1.55) }
        GradientStop { position: 1; color: Qt.darker(root.tone, 2.3) }
    }

    Halo { spread: 50; drop: 14 }

    RoundRect {
        anchors.fill: parent
        anchors.margins: 12
        radius: root.radius - 10
        color: "transparent"
        border.width: 1.5
        border.color: Theme.alpha(Theme.gold, 0.22)
    }

    Repeater {
        model: 4

        Stud {
            required property int index

            x: index % 2 ? root.width - 28 - width : 28
            y: index < 2 ? 28 : root.height - 28 - height
            opacity: 0.55
        }
    }
}
