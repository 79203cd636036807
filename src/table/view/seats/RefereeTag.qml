import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The name and badges of a referee; the item's origin is the referee's face.
Item {
    id: root

    required property RefereeSeatCtr place
    // Towards the middle of the screen: there is no room above the daises.
    readonly property int inward: place.refereeNumber % 2 ? -1 : 1

    objectName: "referee" + place.refereeNumber
    visible: place.occupied

    NamePlate {
        objectName: root.objectName + ".name"
        x: 128 * root.inward - width / 2
        y: -height + 6
        enabled: false
        text: root.place.name
        speaker: root.place.speaker
        speaking: root.place.speaking
    }

    Column {
        x: -78 * root.inward - width / 2
        y: -60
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
