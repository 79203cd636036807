import QtQuick
import QtQuick.Shapes
import Vuskhold.Ui

// A number of seconds inside a ring that runs out with them.
Item {
    id: root

    property int seconds
    property real share: 1
    property color tone: Theme.amber

    implicitWidth: 260
    implicitHeight: 260

    Glow { anchors.centerIn: parent; width: root.width * 2; height: width; color: root.tone; opacity: 0.4 }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.night
        border { width: 4; color: Theme.goldDeep }
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: 18
            strokeColor: root.tone
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2 - 22
                radiusY: root.height / 2 - 22
                startAngle: -90
                sweepAngle: 360 * root.share
            }
        }
    }

    Title {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        text: root.seconds
        size: root.seconds > 999 ? Theme.fontTitle : Theme.fontHuge + 12
    }
}
