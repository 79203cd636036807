import QtQuick
import Vuskhold.Ui

// An alliance's badge on a soft gold glow. `address` comes from the model, which keeps peers' names in the art.
Item {
    id: root

    property string address
    property real size: 200

    implicitWidth: size
    implicitHeight: size

    Glow {
        anchors.centerIn: parent
        width: root.size * 1.3
        height: width
        color: Theme.gold
        opacity: 0.35
    }
    Picture {
        anchors.fill: parent
        address: root.address
    }
}
