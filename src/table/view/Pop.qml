import QtQuick
import Vuskhold.Ui

// Springs into view while `shown`, and shrinks away after. It takes taps only while shown.
Item {
    id: root

    property bool shown
    property int duration: Theme.slow
    // How long it waits before springing in; it goes at once.
    property int delay
    property int outEasing: Easing.InBack
    // False for one that goes some other way, as by a fade: a hiding then takes its size away at once.
    property bool shrinks: true

    visible: shown || scale > 0
    enabled: shown
    scale: shown ? 1 : 0

    // Springs in anew from nothing, as something new in the same place would.
    function restart() {
        spring.enabled = false;
        scale = 0;
        spring.enabled = true;
        scale = Qt.binding(() => root.shown ? 1 : 0);
    }

    // One animation rather than a state and two transitions: a table has a hundred and fifty of these.
    Behavior on scale {
        id: spring

        SequentialAnimation {
            PauseAnimation { duration: spring.targetValue > 0 ? root.delay : 0 }
            NumberAnimation {
                duration: spring.targetValue > 0 || root.shrinks ? root.duration : 0
                easing.type: spring.targetValue > 0 ? Easing.OutBack : root.outEasing
            }
        }
    }
}
