import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// A ChampionShowcase: the champion in its first place on one side of the zone and in its second on the other.
// The zone sweeps across, with a seam of light, to dress the champion in the theme coming in.
Item {
    id: root

    required property ChampionShowcase stage
    property real turn: -10
    // 0 shows the first place, 1 the second.
    property real sweep: stage.zone

    Behavior on sweep {
        NumberAnimation { duration: Theme.paced(root.stage.zoneMs); easing.type: Easing.Linear }
    }

    Item {
        width: root.width * root.sweep
        height: root.height
        visible: width > 0 && root.stage.secondTheme !== ""
        clip: true

        ChampionStage {
            width: root.width
            height: root.height
            champion: root.stage.champion
            theme: root.stage.secondTheme
            turn: root.turn
        }
    }

    Item {
        x: root.width * root.sweep
        width: root.width - x
        height: root.height
        visible: width > 0 && root.stage.firstTheme !== ""
        clip: true

        ChampionStage {
            x: -parent.x
            width: root.width
            height: root.height
            champion: root.stage.champion
            theme: root.stage.firstTheme
            turn: root.turn
        }
    }

    // The seam, while the zone is on its way.
    RoundRect {
        x: root.width * root.sweep - width / 2
        width: 10
        height: root.height * 0.9
        anchors.verticalCenter: parent.verticalCenter
        visible: root.stage.zoneOn && root.sweep > 0.01 && root.sweep < 0.99
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: "transparent" }
        }

        Glow {
            anchors.centerIn: parent
            width: 160
            height: parent.height
            color: Theme.amber
            opacity: 0.7
        }
    }
}
