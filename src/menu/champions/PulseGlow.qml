import QtQuick
import Vuskhold.Ui

// The glow behind a panel that pulses six times after a purchase: `count` goes up by one for each pulse.
Glow {
    id: root

    property int count: 0

    opacity: 0
    color: Theme.amber
    onCountChanged: pulse.restart()

    SequentialAnimation {
        id: pulse

        loops: 3
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 0.5; duration: Theme.paced(200); easing.type: Easing.InOutExpo }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.paced(200); easing.type: Easing.InOutExpo }
    }
}
