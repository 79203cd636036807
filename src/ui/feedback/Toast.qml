import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Card {
    id: root

    property int type
    property alias markup: label.markup
    property bool up: false
    property real restY
    property real centreX
    readonly property color accent: type === ToastController.Successful ? Theme.green
                                  : type === ToastController.Warning ? Theme.amber : Theme.red

    x: Math.max(Theme.gapSmall, Math.min(parent.width - width - Theme.gapSmall, centreX - width / 2))
    // It comes in from the nearer edge.
    y: restY + (restY > parent.height / 2 ? 40 : -40) * (1 - opacity)
    width: row.implicitWidth + 2 * Theme.gap + Theme.gapSmall
    height: row.implicitHeight + 36
    visible: opacity > 0
    opacity: up ? 1 : 0
    tone: type === ToastController.HighLevelError ? Theme.velvet : Qt.tint(Theme.surface, Theme.alpha(accent, 0.16))
    border { width: 3; color: accent }

    Behavior on opacity { NumberAnimation { duration: Theme.slow } }

    Halo { spread: 44; drop: 10 }

    RowLayout {
        id: row

        anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        RoundRect {
            implicitWidth: 64
            implicitHeight: 64
            radius: 32
            color: root.accent

            Icon {
                anchors.centerIn: parent
                name: root.type === ToastController.Successful ? "check"
                    : root.type === ToastController.Warning ? "info" : "close"
                size: 40
                color: Theme.textOn(root.accent)
            }
        }

        RichLabel { id: label; Layout.maximumWidth: 1300 }
    }
}
