import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// A card of the card table, placed around its parent's origin, with its label beneath.
ButtonBase {
    id: root

    required property DealtCard card
    // The length of one step of the card's place.
    required property real unit
    property bool pickable
    // Many cards glide to their places; a few overshoot them.
    property bool glides
    readonly property bool raised: card.spot === DealtCard.Raised
    property real raisedScale: 1
    readonly property int travelEasing: card.spot === DealtCard.Gathered ? Easing.InBack : glides ? Easing.InOutQuint : Easing.OutBack
    property point place: Qt.point(card.place.x, card.place.y)

    x: place.x * unit - width / 2
    y: -place.y * unit - height / 2
    z: raised || card.own ? 1 : 0
    height: width * 22 / 15
    enabled: pickable
    text: "کارت"

    Behavior on place { PropertyAnimation { duration: Theme.paced(1000); easing.type: root.travelEasing } }

    Item {
        id: body

        anchors.fill: parent
        visible: scale > 0
        scale: !root.card.shown ? 0 : root.raised ? root.raisedScale : root.hovered && root.pickable ? 1.05 : 1

        // The drawn card grows evenly while it trembles; the others leave slowly and come back quicker.
        Behavior on scale {
            id: scaling

            // Told by where it goes: `raised` may not have turned yet when the scale starts.
            readonly property bool rising: targetValue !== 1 && targetValue === root.raisedScale

            NumberAnimation {
                duration: scaling.rising ? Theme.paced(2000) : scaling.targetValue === 0 ? Theme.paced(1000) : Theme.slow
                easing.type: scaling.rising ? Easing.Linear : Easing.InOutQuint
            }
        }

        Rays {
            anchors.centerIn: parent
            width: parent.height * 1.9
            height: width
            visible: root.raised && flip.faceUp
            color: flip.tone
            opacity: 0.7 * flip.angle / 180
        }

        Item {
            anchors.fill: parent
            // The light narrows with the card as it turns.
            transform: Scale { origin.x: root.width / 2; xScale: Math.abs(Math.cos(flip.angle * Math.PI / 180)) }

            Halo {
                color: flip.angle > 90 ? flip.tone : root.pickable || root.card.own || root.raised ? Theme.amber : Theme.shadow
                opacity: 0.85
            }
        }

        MoveCard {
            id: flip

            // From the width alone: each size on the way to the final one would be painted.
            readonly property real paintedWidth: root.width * (root.raised ? root.raisedScale : 1)

            anchors.fill: parent
            resolution: Qt.size(paintedWidth, paintedWidth * 22 / 15)
            card: root.card.face
            gem: root.card.gem
            faceUp: root.card.face !== ""
            duration: root.card.laidOpen ? 0 : Theme.paced(1000)
        }

        SequentialAnimation on rotation {
            running: root.raised
            loops: 10

            NumberAnimation { to: 1.6; duration: Theme.paced(50) }
            NumberAnimation { to: -1.6; duration: Theme.paced(100) }
            NumberAnimation { to: 0; duration: Theme.paced(50) }
        }
    }

    RoundRect {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
        width: parent.width
        height: 46
        radius: height / 2
        color: root.card.own ? Theme.gold : Theme.night
        border { width: 2; color: Theme.goldDeep }
        opacity: root.card.label.empty ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: Theme.paced(1000) } }

        RichLabel {
            anchors { fill: parent; topMargin: 3 }
            markup: root.card.label
            size: Theme.fontSmall
            bold: true
            centered: true
            wrapMode: Text.NoWrap
            color: root.card.own ? Theme.ink : Theme.text
        }
    }
}
