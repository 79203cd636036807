import QtQuick
import Vuskhold.Ui

// Draws a list of screens, the last one on top.
Item {
    property alias screens: repeater.model

    anchors.fill: parent

    Repeater {
        id: repeater

        ScreenHost {
            required property ScreenModel entry

            screen: entry
        }
    }
}
