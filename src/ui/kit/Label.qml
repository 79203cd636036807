import QtQuick
import Vuskhold.Ui

// Plain text. The stage is mirrored, so AlignLeft is the start of the line.
Text {
    property int size: Theme.fontBody
    property bool bold: false
    property bool centered: false

    color: Theme.text
    font.family: Theme.family
    font.pixelSize: size
    font.weight: bold ? Font.ExtraBold : Font.Medium
    textFormat: Text.PlainText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
}
