import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A glyph by its name in assets/icons.txt.
Item {
    id: root

    property string name
    property color color: Theme.gold
    property real size: 48

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        source: root.name ? Art.Icon(root.name, root.color) : ""
        resolution: Qt.size(root.size, root.size)
    }
}
