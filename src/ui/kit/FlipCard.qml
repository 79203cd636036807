import QtQuick
import Vuskhold.Ui

// A card that turns over. `back` and `face` each take the items of one side, which is as large as the card.
Item {
    id: root

    property bool faceUp
    property int duration: Theme.paced(1000)
    property int easing: Easing.InOutQuad
    property alias back: backSide.data
    property alias face: faceSide.data
    property real angle: faceUp ? 180 : 0

    implicitWidth: 300
    implicitHeight: 440
    transform: Rotation {
        origin { x: root.width / 2; y: root.height / 2 }
        axis { x: 0; y: 1; z: 0 }
        angle: root.angle > 90 ? root.angle - 180 : root.angle
    }

    Behavior on angle { NumberAnimation { duration: root.duration; easing.type: root.easing } }

    Item {
        id: backSide

        anchors.fill: parent
        visible: root.angle <= 90
    }

    Item {
        id: faceSide

        anchors.fill: parent
        visible: root.angle > 90
    }
}
