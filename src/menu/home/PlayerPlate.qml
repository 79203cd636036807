import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// The player's avatar, name, level and experience: one button, for the player's own page.
ButtonBase {
    id: root

    required property HomeScreen home
    readonly property LevelBar bar: home.levelBar

    objectName: "home.avatar"
    implicitWidth: 590
    implicitHeight: 156

    Card {
        anchors { fill: parent; topMargin: 12; bottomMargin: 12; leftMargin: 40 }
        tone: Theme.surface
        border.color: Theme.goldDeep

        Halo { drop: 8 }
    }

    Avatar {
        id: portrait

        anchors.left: parent.left
        picture: root.home.picture
        frame: root.home.frame
        size: root.height
    }

    Label {
        objectName: "home.name"
        anchors { left: portrait.right; right: parent.right; margins: Theme.gap; top: parent.top; topMargin: 18 }
        text: root.home.name
        size: Theme.fontLarge - 2
        bold: true
    }

    ProgressBar {
        id: experience

        objectName: "home.experience"
        anchors { left: badge.horizontalCenter; right: parent.right; rightMargin: Theme.gap }
        anchors.verticalCenter: badge.verticalCenter
        value: root.bar.value
        maximum: root.bar.maximum
        text: root.bar.value + "/" + root.bar.maximum
        tone: Theme.blue
    }

    Glow {
        id: flare

        anchors.centerIn: badge
        width: 360
        height: 360
        opacity: 0
    }

    LevelBadge {
        id: badge

        anchors { left: portrait.right; leftMargin: 16; bottom: parent.bottom; bottomMargin: 20 }
        level: root.bar.level
        size: 62
    }

    SequentialAnimation {
        id: flash

        NumberAnimation { target: experience; property: "fillOpacity"; to: 0; duration: Theme.slow }
        NumberAnimation { target: experience; property: "fillOpacity"; to: 1; duration: Theme.slow }
    }

    // The last flash before a new level stays out: the empty bar of the next level brings the fill back.
    NumberAnimation { id: fade; target: experience; property: "fillOpacity"; to: 0; duration: Theme.slow }

    ParallelAnimation {
        id: kick

        PropertyAction { target: experience; property: "fillOpacity"; value: 1 }
        NumberAnimation { target: flare; property: "opacity"; from: 1; to: 0; duration: Theme.paced(1200) }
        NumberAnimation {
            target: badge
            property: "scale"
            from: 2.4
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBack
        }
    }

    Connections {
        target: root.bar

        function onFlashed(returns: bool) {
            fade.stop()
            flash.stop()
            if (returns)
                flash.start()
            else
                fade.start()
        }

        function onLevelGained() {
            fade.stop()
            flash.stop()
            kick.restart()
        }
    }
}
