import QtQuick
import Vuskhold.Ui

// An alliance's badge on a soft gold glow. Its `source` comes from Art, which keeps a peer's badge name in its folder.
// Where it `sparkles`, each badge it comes to fades in and then throws out a burst of stars.
Item {
    id: root

    property url source
    property real size: 200
    property bool sparkles: false

    function reveal() {
        if (!sparkles)
            return
        entrance.stop()
        picture.opacity = 0
        entrance.start()
    }

    implicitWidth: size
    implicitHeight: size

    // A screen's view is made each time it opens.
    onSourceChanged: reveal()
    Component.onCompleted: reveal()

    Glow {
        anchors.centerIn: parent
        width: root.size * 1.3
        height: width
        color: Theme.gold
        opacity: 0.35
    }
    Picture {
        id: picture

        anchors.fill: parent
        source: root.source
    }

    SequentialAnimation {
        id: entrance

        NumberAnimation { target: picture; property: "opacity"; to: 1; duration: Theme.paced(1000) }
        ScriptAction {
            script: {
                const stars = burst.item as StarBurst
                if (stars)
                    stars.count++
            }
        }
    }

    // Built only where it sparkles: a list of badges carries no particles.
    Loader {
        id: burst

        objectName: root.objectName ? root.objectName + ".sparkles" : ""
        anchors.fill: parent
        active: root.sparkles
        sourceComponent: StarBurst {}
    }
}
