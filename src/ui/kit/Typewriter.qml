import QtQuick
import Vuskhold.Ui

// A rich label that types out each new text in `duration` milliseconds.
RichLabel {
    id: root

    property int duration: 1000
    readonly property string content: markup.html

    onContentChanged: typing.restart()

    NumberAnimation {
        id: typing

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: Theme.paced(root.duration)
    }
}
