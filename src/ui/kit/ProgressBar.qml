import QtQuick
import Vuskhold.Ui

// A bar that fills from the start of the line, with an optional text on it.
RoundRect {
    id: root

    property real value
    property real maximum: 1
    property color tone: Theme.amber
    property string text
    property alias fillOpacity: fill.opacity
    readonly property real share: maximum > 0 ? Math.max(0, Math.min(1, value / maximum)) : 0

    implicitWidth: 400
    implicitHeight: text ? 38 : 24
    radius: height / 2
    color: Theme.night
    border { width: 2; color: Theme.line }

    RoundRect {
        id: fill

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 4 }
        visible: root.share > 0
        width: height + (root.width - 8 - height) * root.share
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.tone, 1.4) }
            GradientStop { position: 0.5; color: root.tone }
            GradientStop { position: 1; color: Qt.darker(root.tone, 1.4) }
        }
    }

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        text: root.text
        size: Math.min(Theme.fontSmall, root.height * 0.68)
        bold: true

        Glow {
            z: -1
            anchors.centerIn: parent
            width: parent.width * 2.4
            height: root.height * 1.2
            color: Theme.night
            opacity: 0.8
        }
    }
}
