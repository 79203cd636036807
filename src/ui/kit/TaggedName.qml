import QtQuick
import Vuskhold.Ui

// A player's name, and his alliance's tag before it when he has one. Both are outside text: shown plain and
// isolated, so that a Latin name does not turn the line around.
Label {
    property string name
    property string allianceTag

    text: (allianceTag ? "\u2068[" + allianceTag + "]\u2069 " : "") + "\u2068" + name + "\u2069"
    bold: true
}
