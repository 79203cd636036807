import QtQuick
import Vuskhold.Ui

// The room behind a screen: patterned wall, or with `club` the curtain and the lit alcove.
Image {
    property bool club: false
    property color tint: club ? Theme.velvet : Theme.plum

    anchors.fill: parent
    source: Kit.Decor(club ? "club" : "wall", tint)
    fillMode: Image.PreserveAspectCrop
}
