import QtQuick
import Vuskhold.Ui

// The game's mark, coming out of the dark.
Rectangle {
    objectName: "startup.splash"
    color: Theme.night

    Item {
        id: mark

        // How far the glow, the rays and the words have come out of the dark. The logo is there from the start:
        // MainWindow draws it so, at this scale, before any QML exists; keep the two alike.
        property real shown: 0

        anchors.centerIn: parent
        scale: 0.85

        Glow { anchors.centerIn: parent; width: 1500; height: width; color: Theme.velvet; opacity: mark.shown }
        Rays { anchors.centerIn: parent; width: 1300; height: width; opacity: 0.2 * mark.shown }
        // The logo's middle lies 100 above the screen's.
        GameLogo { anchors.horizontalCenter: parent.horizontalCenter; y: -100 - 190; wordsOpacity: mark.shown }
    }

    ParallelAnimation {
        running: true

        NumberAnimation { target: mark; property: "shown"; from: 0; to: 1; duration: Theme.paced(700) }
        NumberAnimation {
            target: mark
            property: "scale"
            from: 0.85
            to: 1
            duration: Theme.paced(2000)
            easing.type: Easing.OutCubic
        }
    }
}
