pragma ComponentBehavior: Bound

import QtQuick
import Vuskhold.Ui

// The two ways in. The plate fades in, then the buttons pop up one after the other.
Item {
    id: root

    property bool shown

    signal loginClicked
    signal registerClicked

    // Its own item, since a button scales itself under the finger.
    component PopUp: Item {
        id: popUp

        property int order

        width: 400
        height: 112
        scale: 0

        SequentialAnimation {
            running: root.shown

            PropertyAction { target: popUp; property: "scale"; value: 0 }
            PauseAnimation { duration: Theme.paced(500 + 200 * popUp.order) }
            NumberAnimation {
                target: popUp
                property: "scale"
                to: 1
                duration: Theme.paced(200)
                easing.type: Easing.OutBack
            }
        }
    }

    implicitWidth: row.width + 2 * Theme.gapLarge
    implicitHeight: row.height + 2 * Theme.gapLarge
    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }

    Card {
        anchors.fill: parent
        radius: Theme.radiusLarge
        tone: Theme.surface
        opacity: 0.85
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapLarge

        PopUp {
            Button {
                anchors.fill: parent
                objectName: "startup.register"
                text: "ساخت حساب جدید"
                iconName: "fedora"
                glowing: true
                onClicked: root.registerClicked()
            }
        }
        PopUp {
            order: 1

            Button {
                anchors.fill: parent
                objectName: "startup.login"
                text: "ورود به حساب"
                iconName: "user"
                tone: Theme.purple
                onClicked: root.loginClicked()
            }
        }
    }
}
