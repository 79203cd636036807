import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The name and badges of a referee; the item's origin is the top of the referee's head.
Item {
    id: root

    required property RefereeSeatCtr place

    objectName: "referee" + place.refereeNumber
    visible: place.occupied

    NamePlate {
        objectName: root.objectName + ".name"
        x: -width / 2
        y: -height
        enabled: false
        text: root.place.name
        speaker: root.place.speaker
        speaking: root.place.speaking
    }

    Column {
        x: root.place.refereeNumber % 2 ? 50 : -50 - width
        y: 10
        width: 72

        SeatBadge {
            objectName: root.objectName + ".order"
            size: 72
            shown: root.place.orderShown
            iconName: ["pause-button", "play", "previous-button"][root.place.order]
            tone: [Theme.amber, Theme.green, Theme.blue][root.place.order]
        }
        SeatBadge {
            objectName: root.objectName + ".disconnect"
            shown: root.place.disconnected
            iconName: "unplugged"
            tone: Theme.red
        }
    }
}
