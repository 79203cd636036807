pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The card table. The room darkens behind the cards, but the board and its clock stay lit.
Item {
    id: root

    required property LastCardPanel model
    // Not the repeater's count, which is wrong while it makes the cards.
    readonly property int cardCount: model.allCards.length
    readonly property real raisedWidth: 530
    property bool completed: false

    objectName: "cardTable"
    opacity: model.open && completed ? 1 : 0
    Component.onCompleted: completed = true

    Behavior on opacity { NumberAnimation { duration: Theme.slow } }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.11; color: "transparent" }
            GradientStop { position: 0.26; color: Theme.dim }
        }
    }

    Item {
        x: root.width / 2
        y: 625

        Glow {
            anchors.centerIn: parent
            width: 2000
            height: 1100
            color: root.model.lottery ? Theme.velvet : Theme.blue
            opacity: 0.55
        }

        // The raised card's back at its raised size, painted on another thread and kept while the cards are out: the
        // raised card draws it at once, so as not to blink as it grows, and would do so on the main thread whenever
        // Qt's cache had let it go.
        Picture {
            visible: false
            width: root.raisedWidth
            height: width * 22 / 15
            address: "GameCard/LastMove"
            asynchronous: true
        }

        Repeater {
            model: root.model.allCards

            DealtCardView {
                required property int index
                required property DealtCard modelData

                objectName: "cardTable.card" + index
                card: modelData
                // Two rows have to fit under the board; a single one may be larger.
                unit: root.cardCount > 3 ? 0.86 : 1.25
                width: (root.model.lottery ? 260 : root.cardCount > 3 ? 306 : 236) * unit
                raisedScale: root.raisedWidth / width
                glides: root.cardCount > 6
                pickable: root.model.pickable
                onClicked: root.model.Pick(index)
            }
        }
    }
}
