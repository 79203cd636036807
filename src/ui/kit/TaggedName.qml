import QtQuick
import Vuskhold.Ui

// A player's name, and his alliance's tag before it when he has one. Both are outside text: shown plain and
// isolated, so that a Latin name does not turn the line around. Without a name the tag is left out too, so that it
// cannot pass for one.
Label {
    property string name
    property string allianceTag

    text: (allianceTag && name ? "\u2068[" + allianceTag + "]\u2069 " : "") + "\u2068" + name + "\u2069"
    bold: true
}
