import QtQuick
import QtQuick.Shapes
import Vuskhold.Ui

// A medallion whose rim fills clockwise from the bottom, as far as `share`. Give it a square size.
Rectangle {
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

    Shape {
        anchors.fill: parent
        layer { enabled: true; samples: 4; smooth: true }

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.tone
            strokeWidth: root.thickness - 4

            PathAngleArc {
                centerX: root.radius
                centerY: root.radius
                radiusX: root.radius - root.thickness / 2
                radiusY: radiusX
                startAngle: 90
                sweepAngle: 360 * root.share
            }
        }
    }
}
