import QtQuick
import Vuskhold.Ui

// The glossy key under a button's caption.
RoundRect {
    id: root

    property color tone: Theme.amber
    property bool lit: false
    readonly property color shade: lit ? Qt.lighter(tone, 1.12) : tone

    radius: Theme.radius
    color: Qt.darker(tone, 2.3)

    RoundRect {
        width: parent.width
        height: parent.height - 7
        radius: root.radius
        border.width: 2
        border.color: Qt.tint(root.shade, Theme.alpha(Theme.gold, 0.5))
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.shade, 1.32) }
            GradientStop { position: 0.48; color: root.shade }
            GradientStop { position: 0.52; color: Qt.darker(root.shade, 1.07) }
            GradientStop { position: 1; color: Qt.darker(root.shade, 1.25) }
        }
    }
}
