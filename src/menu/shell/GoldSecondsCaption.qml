import QtQuick
import Vuskhold.Ui

// A button's caption with its gold seconds, in the look of the button's own. It lies over the button, whose own text
// stays empty.
RichLabel {
    required property Button button

    anchors.centerIn: parent
    anchors.verticalCenterOffset: -3
    wrapMode: Text.NoWrap
    size: button.size
    bold: true
    color: button.captionColor
}
