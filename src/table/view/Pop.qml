import QtQuick
import Vuskhold.Ui

// Springs into view while `shown`, and shrinks away after; or, while `fadesAway`, fades away at its full size over
// `fadeTime` and then loses its size at once. It takes taps only while shown.
Item {
    id: root

    property bool shown
    property int duration: Theme.slow
    // How long it waits before springing in; it goes at once.
    property int delay
    property int outEasing: Easing.InBack
    // Set no later than the hiding that it paces, and only for one in view, or a hidden one would come back to fade.
    property bool fadesAway: false
    property int fadeTime: Theme.slow
    // How long it fades in as it springs, after a fade; none is at once.
    property int fadeInTime: 0

    visible: shown || scale > 0
    enabled: shown
    opacity: shown || !fadesAway ? 1 : 0
    scale: shown || (fadesAway && opacity > 0) ? 1 : 0

    // Springs in anew from nothing, as something new in the same place would.
    function restart() {
        spring.enabled = false;
        scale = 0;
        spring.enabled = true;
        scale = Qt.binding(() => root.shown ? 1 : 0);
    }

    // Keyed on where it is going, not on the flags, which may change while it moves.
    Behavior on opacity {
        id: fade

        NumberAnimation { duration: fade.targetValue > 0 ? root.fadeInTime : root.fadeTime }
    }

    // One animation rather than a state and two transitions: a table has a hundred and fifty of these.
    Behavior on scale {
        id: spring

        SequentialAnimation {
            PauseAnimation { duration: spring.targetValue > 0 ? root.delay : 0 }
            NumberAnimation {
                duration: spring.targetValue > 0 || !root.fadesAway ? root.duration : 0
                easing.type: spring.targetValue > 0 ? Easing.OutBack : root.outEasing
            }
        }
    }
}
