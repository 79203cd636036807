import QtQuick
import Vuskhold.Ui

// Springs into view while `shown`, and shrinks away after. It takes taps only while shown.
Item {
    id: root

    property bool shown
    property int duration: Theme.slow
    // How long it waits before springing in; it goes at once.
    property int delay
    // Fades in as it springs, and goes by fading alone, at its full size.
    property bool fades: false
    readonly property bool faded: fades && !shown && opacity === 0

    visible: shown || (fades ? opacity > 0 : scale > 0)
    enabled: shown
    opacity: !fades || shown ? 1 : 0
    scale: shown || (fades && !faded) ? 1 : 0

    Behavior on opacity {
        enabled: root.fades

        NumberAnimation { duration: root.duration }
    }

    // Springs in anew from nothing, as something new in the same place would.
    function restart() {
        if (fades)
            return;
        spring.enabled = false;
        scale = 0;
        spring.enabled = Qt.binding(() => !root.faded);
        scale = Qt.binding(() => root.shown || (root.fades && !root.faded) ? 1 : 0);
    }

    // One animation rather than a state and two transitions: a table has a hundred and fifty of these.
    Behavior on scale {
        id: spring

        enabled: !root.faded

        SequentialAnimation {
            PauseAnimation { duration: spring.targetValue > 0 ? root.delay : 0 }
            NumberAnimation {
                duration: root.duration
                easing.type: spring.targetValue > 0 ? Easing.OutBack : Easing.InBack
            }
        }
    }
}
