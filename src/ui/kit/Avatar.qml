import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A player's picture in his frame.
Item {
    id: root

    // As an account has it: "<built-in avatar>,<uploaded image or null>".
    property string picture
    // A frame's name; empty gives the plain gold rim.
    property string frame
    property real size: 128
    // Zero hides the level.
    property int level: 0

    implicitWidth: size
    implicitHeight: size

    // The rim is wide enough to cover the picture's corners, which spares a mask.
    Picture {
        anchors.fill: rim
        anchors.margins: rim.border.width - 1
        source: Art.Avatar(root.picture)
        fillMode: Image.PreserveAspectCrop
    }

    RoundRect {
        id: rim

        anchors.fill: parent
        anchors.margins: root.frame ? root.size * 0.06 : 0
        radius: width * 0.14
        color: "transparent"
        border { width: Math.max(4, root.size * 0.05); color: Theme.goldDeep }

        RoundRect {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border { width: 2; color: Theme.gold }
        }
    }

    Picture {
        anchors.fill: parent
        source: Art.Frame(root.frame)
    }

    LevelBadge {
        anchors { bottom: parent.bottom; right: parent.right; margins: -root.size * 0.1 }
        visible: root.level > 0
        level: root.level
        size: root.size * 0.44
    }
}
