pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The shooter's crosshair, and the blood of a hit over the whole screen.
Item {
    id: root

    required property Crosshair model
    required property Seating seating
    readonly property point aim: model.target
        ? RoomLayout.Project(RoomLayout.BodyPoint(seating.IndexOf(model.target), seating.seatCount, 1.28, 0),
                             Qt.size(width, height))
        : RoomLayout.RestingAim(Qt.size(width, height))
    readonly property bool hit: model.hit
    // How far the tremble has gone, from 0 to 1, where it has faded out.
    property real shakeAge: 1
    readonly property real shakeSeconds: shakeAge * model.shakeMs / 1000
    readonly property real shakeReach: model.shakeStrength * (1 - shakeAge)
    // How far the blood has spread, from 0 to 1.
    property real splash

    onHitChanged: if (hit) bleeding.restart()

    Connections {
        target: root.model

        function onShaken() {
            shaking.stop()
            root.shakeAge = 1
            if (root.model.shakeMs > 0)
                shaking.restart()
        }
    }

    // About one swing a second, in no set direction, dying away.
    NumberAnimation {
        id: shaking

        target: root
        property: "shakeAge"
        from: 0
        to: 1
        duration: Theme.paced(root.model.shakeMs)
    }

    // It spreads from the wound, so that the muzzle's flash is seen first. A trace stays until the model ends the hit.
    SequentialAnimation {
        id: bleeding

        PropertyAction { target: blood; property: "opacity"; value: 1 }
        NumberAnimation { target: root; property: "splash"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutQuad }
        NumberAnimation { target: blood; property: "opacity"; to: 0.08; duration: Theme.paced(2500); easing.type: Easing.InQuad }
    }

    Item {
        id: blood

        objectName: "blood"
        anchors.fill: parent
        visible: root.hit

        Rectangle {
            anchors.fill: parent
            opacity: Math.pow(root.splash, 4)
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.velvet, 0.85) }
                GradientStop { position: 0.3; color: Theme.alpha(Theme.red, 0.08) }
                GradientStop { position: 0.55; color: Theme.alpha(Theme.red, 0.08) }
                GradientStop { position: 1; color: Theme.alpha(Theme.velvet, 0.85) }
            }
        }

        Repeater {
            // Made for a hit only.
            model: root.hit ? 28 : 0

            RoundRect {
                required property int index
                readonly property real distance: (10 + index * index * 0.26) * root.splash

                x: cross.x + distance * Math.cos(index * 2.4) - width / 2
                y: cross.y + distance * Math.sin(index * 2.4) - height / 2
                width: 44 - 0.9 * index
                height: 4 + 34 * Math.pow(0.88, index)
                radius: height / 2
                rotation: index * 137.5
                antialiasing: true
                color: Qt.darker(Theme.red, 0.9 + index % 3 * 0.2)
            }
        }
    }

    Item {
        id: cross

        objectName: "crosshair"
        x: root.aim.x
        y: root.aim.y
        visible: opacity > 0
        opacity: root.model.shown ? 1 : 0

        Behavior on x { NumberAnimation { duration: Theme.paced(root.model.travelMs); easing.type: Easing.OutQuad } }
        Behavior on y { NumberAnimation { duration: Theme.paced(root.model.travelMs); easing.type: Easing.OutQuad } }
        Behavior on opacity {
            id: showing

            NumberAnimation { duration: showing.targetValue > 0 ? Theme.fast : root.model.travelMs > 0 ? Theme.paced(2000) : 0 }
        }

        RoundRect {
            id: ring

            x: root.shakeReach * (0.6 * Math.sin(3.1 * root.shakeSeconds) + 0.4 * Math.sin(5.3 * root.shakeSeconds + 1)) - width / 2
            y: root.shakeReach * (0.6 * Math.sin(3.7 * root.shakeSeconds + 2) + 0.4 * Math.sin(4.4 * root.shakeSeconds)) - height / 2
            width: 136
            height: width
            radius: width / 2
            rotation: root.hit ? 45 : 0
            color: Theme.alpha(Theme.red, 0.16)
            border { width: 5; color: Theme.danger }

            Repeater {
                model: 4

                Item {
                    required property int index

                    anchors.centerIn: parent
                    rotation: 90 * index

                    RoundRect { x: -2.5; y: -88; width: 5; height: 58; radius: 2; antialiasing: true; color: Theme.text }
                }
            }

            Stud { anchors.centerIn: parent; width: 10; color: Theme.danger }
        }
    }
}
