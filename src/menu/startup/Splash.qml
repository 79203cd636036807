import QtQuick
import Vuskhold.Ui

// The game's mark, coming out of the dark.
Rectangle {
    objectName: "startup.splash"
    color: Theme.night

    Item {
        id: mark

        anchors.centerIn: parent

        Glow { anchors.centerIn: parent; width: 1500; height: width; color: Theme.velvet }
        Rays { anchors.centerIn: parent; width: 1300; height: width; opacity: 0.2 }
        GameLogo { anchors.centerIn: parent }
    }

    ParallelAnimation {
        running: true

        NumberAnimation { target: mark; property: "opacity"; from: 0; to: 1; duration: Theme.paced(700) }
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
