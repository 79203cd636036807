import QtQuick
import Vuskhold.Ui

// A scenario's name, with its second name where it has one.
Title {
    // A Classes::ScenariosData.
    required property var scenario
    property bool subNamed: true

    text: scenario.NameFa + (subNamed && scenario.SubName ? " " + scenario.SubName : "")
}
