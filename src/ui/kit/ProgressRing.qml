import QtQuick
import Vuskhold.Ui

// A medallion whose rim fills clockwise from the bottom, as far as `share`. Give it a square size.
RoundRect {
    id: root

    property real share
    property color tone: Theme.amber
    property real thickness: 14

    radius: width / 2
    border { width: thickness; color: Qt.tint(Theme.night, Theme.alpha(tone, 0.16)) }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.plum }
        GradientStop { position: 1; color: Theme.well }
    }

    Arc {
        anchors { fill: parent; margins: 2 }
        textureSize: Kit.Pixels(Qt.size(width, height), Kit.pixelRatio)
        color: root.tone
        lineWidth: root.thickness - 4
        startAngle: 90
        sweepAngle: 360 * root.share
    }
}
