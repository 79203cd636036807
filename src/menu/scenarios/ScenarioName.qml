import QtQuick
import Vuskhold.Ui

// A scenario's name, with its second name where it has one.
Title {
    // A Classes::ScenariosData.
    required property var scenario

    text: scenario.NameFa + (scenario.SubName ? " " + scenario.SubName : "")
}
