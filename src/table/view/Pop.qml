import QtQuick
import Vuskhold.Ui

// Springs into view while `shown`, and shrinks away after. It takes taps only while shown.
Item {
    id: root

    property bool shown
    property int duration: Theme.slow

    visible: shown || scale > 0
    enabled: shown
    scale: 0

    states: State {
        name: "shown"
        when: root.shown
        PropertyChanges { root.scale: 1 }
    }
    transitions: [
        Transition {
            to: "shown"
            NumberAnimation { property: "scale"; duration: root.duration; easing.type: Easing.OutBack }
        },
        Transition {
            from: "shown"
            NumberAnimation { property: "scale"; duration: root.duration; easing.type: Easing.InBack }
        }
    ]
}
