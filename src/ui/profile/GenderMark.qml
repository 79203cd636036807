import QtQuick
import Vuskhold.Ui

// The male or the female mark on a round ground of its own colour; nothing when the glyph is empty.
RoundRect {
    id: root

    // "male", "female" or empty.
    property string glyph
    property real size: 40

    readonly property color tint: glyph === "female" ? "#ff8fc4" : "#7cc0ff"

    visible: glyph !== ""
    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.alpha(tint, 0.16)
    border { width: 1.5; color: Theme.alpha(tint, 0.6) }

    Icon {
        anchors.centerIn: parent
        name: root.glyph
        color: root.tint
        size: root.size * 0.72
    }
}
