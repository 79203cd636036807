import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// The counters, in the top left corner of a parent that fills the stage.
Item {
    id: root

    required property StatusBar model
    // Where set, a counter opens the screen behind it once that has registered.
    property UIController hub
    readonly property point origin: Qt.point(x, y)
    // Rewards fly here unless a screen's own counters are up.
    readonly property bool tracking: model.dock === null

    x: Theme.margin + (parent.width - 1920) * 0.12
    y: 30
    width: row.width
    height: row.height

    Row {
        id: row

        spacing: Theme.gap

        CounterPill {
            counter: root.model.trophy
            currency: "Trophy"
            origin: root.origin
            tracking: root.tracking
            hub: root.hub
            screenId: MenuScreen.Ranking
            shown: counter.value
            pulse: 1.1
            implicitWidth: 210
        }

        CounterPill {
            id: energy

            counter: root.model.life
            currency: "Life"
            origin: root.origin
            tracking: root.tracking
            hub: root.hub
            screenId: MenuScreen.Shop
            shown: counter.value
            suffix: "/" + root.model.maxLife
            implicitWidth: 220
        }

        CounterPill {
            counter: root.model.gem
            currency: "Gem"
            origin: root.origin
            tracking: root.tracking
            hub: root.hub
            screenId: MenuScreen.Shop
        }

        CounterPill {
            counter: root.model.coin
            currency: "Coin"
            origin: root.origin
            tracking: root.tracking
            hub: root.hub
            screenId: MenuScreen.Shop
            implicitWidth: 260
        }
    }

    ButtonBase {
        id: timer

        objectName: "status.timer"
        x: energy.x - 6
        width: energy.width
        height: energy.height + 20
        visible: root.model.recharging
        onClicked: root.model.EnergyTimerButton()

        Emblem {
            anchors { right: parent.right; bottom: parent.bottom }
            iconName: "stopwatch"
            size: 54
            glowing: false
            // A small wobble of five degrees at most that dies away over five seconds, then plays backwards.
            rotation: {
                if (!timer.visible)
                    return 0
                const t = (Kit.ambience?.time ?? 0) % 10
                const age = t < 5 ? t / 5 : (10 - t) / 5
                return 5 * (1 - age) * Math.sin(2 * Math.PI * 5 * age)
            }
        }
    }

    Card {
        objectName: "status.rechargeInfo"
        x: energy.x + (energy.width - width) / 2
        y: timer.height + 8
        width: info.implicitWidth + 2 * Theme.gap
        height: 76
        highlighted: true
        visible: unfold.yScale > 0

        // It unrolls downwards with a spring and rolls up with a backswing before it goes.
        transform: Scale {
            id: unfold

            yScale: root.model.rechargeInfoOpen ? 1 : 0

            Behavior on yScale {
                id: unrolling

                NumberAnimation {
                    duration: Theme.slow
                    easing.type: unrolling.targetValue > 0 ? Easing.OutBack : Easing.InBack
                }
            }
        }

        // The gold figures sit a tenth of their size below the words.
        Row {
            id: info

            readonly property int size: Theme.fontSmall + 2

            anchors.centerIn: parent
            spacing: info.size / 4

            // Laid out left to right by hand: alone, the sign would take the line's direction and trail the digit.
            Row {
                y: info.size / 10
                LayoutMirroring.enabled: false

                Label { text: "+"; size: info.size; bold: true; color: Theme.gold }
                Label { text: "1"; size: info.size; bold: true; color: Theme.gold }
            }
            Label { text: "انرژی پس از :"; size: info.size }

            Label {
                y: info.size / 10
                text: Kit.TimeText(root.model.rechargeSeconds, true)
                size: info.size
                bold: true
                color: Theme.gold
            }
        }
    }
}
