pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vuskhold.Table
import Vuskhold.Ui

// The winner's or the loser's badge, which puts on its wings, flags and title stage by stage.
Item {
    id: root

    required property bool winner
    // An EndGamePanel.Stage.
    required property int stage
    readonly property color metal: winner ? Theme.gold : Theme.textMuted
    readonly property color cloth: winner ? Theme.red : Theme.plum

    // Feathers that fan out from the item's position, towards the right unless `flipped`. A loser's droop.
    component Wing: Item {
        id: wing

        property bool flipped

        scale: root.stage >= EndGamePanel.Wings ? 1 : 0
        transform: Scale { xScale: wing.flipped ? -1 : 1 }

        Behavior on scale { NumberAnimation { duration: Theme.paced(1000); easing.type: Easing.OutBack } }

        Repeater {
            model: 6

            Image {
                required property int index

                y: -height / 2
                width: 216 + 33 * index
                source: Kit.Decor("feather", root.metal)
                transformOrigin: Item.Left
                rotation: (root.winner ? 22 : 52) - 11 * index
            }
        }
    }

    // A swallow-tailed pennant that unrolls from its upper edge.
    component Flag: Shape {
        id: flag

        property bool shown
        property real unrolled: shown ? 1 : 0

        width: 96
        transform: Scale { yScale: flag.unrolled }

        Behavior on unrolled { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

        ShapePath {
            strokeColor: root.metal
            strokeWidth: 3
            fillGradient: LinearGradient {
                y2: flag.height

                GradientStop { position: 0; color: Qt.darker(root.cloth, 2.2) }
                GradientStop { position: 1; color: root.cloth }
            }

            PathLine { x: flag.width; y: 0 }
            PathLine { x: flag.width; y: flag.height }
            PathLine { x: flag.width / 2; y: flag.height - 40 }
            PathLine { x: 0; y: flag.height }
            PathLine { x: 0; y: 0 }
        }
    }

    component Star: Pop {
        shown: root.winner && root.stage >= EndGamePanel.Title
        duration: Theme.paced(1000)
        width: 84
        height: width

        Icon { anchors.fill: parent; name: "star"; size: 84 }
    }

    implicitWidth: 800
    implicitHeight: 720

    Rays {
        anchors.centerIn: medal
        width: 1300
        height: width
        visible: root.winner && root.stage >= EndGamePanel.Wings
    }

    Flag { x: root.width / 2 - 160; y: 480; height: 170; shown: root.stage >= EndGamePanel.LeftFlag }
    Flag { x: root.width / 2 + 160 - width; y: 480; height: 170; shown: root.stage >= EndGamePanel.RightFlag }
    Flag { x: (root.width - width) / 2; y: 480; width: 120; height: 230; shown: root.stage >= EndGamePanel.CentreFlag }

    Wing { x: root.width / 2 + 60; y: 290 }
    Wing { x: root.width / 2 - 60; y: 290; flipped: true }

    Star { x: root.width / 2 - 150; y: 50; rotation: -22 }
    Star { x: root.width / 2 + 150 - width; y: 50; rotation: 22 }
    Star { x: (root.width - width) / 2; y: 0; width: 110 }

    Pop {
        id: medal

        anchors.horizontalCenter: parent.horizontalCenter
        y: 125
        width: 340
        height: width
        shown: root.stage >= EndGamePanel.Badge

        Emblem {
            size: parent.width
            iconName: root.winner ? "crown" : "death-skull"
            tone: root.winner ? Theme.red : Theme.blue
        }
    }

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: 520
        height: 116
        tone: root.cloth
        scale: medal.scale

        Title {
            anchors.centerIn: parent
            text: root.winner ? "پیروزی" : "شکست"
            size: Theme.fontHuge - 12
            opacity: root.stage >= EndGamePanel.Title ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.paced(1000) } }
        }
    }
}
