import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// The last move that is in force: its card turns over, beside what it will do.
LayerView {
    id: root

    required property ActiveLastCardPanel model

    objectName: "activeLastCard"
    open: model.open

    Rectangle { anchors.fill: parent; color: Theme.dim }

    Rays {
        anchors.centerIn: card
        width: 1400
        height: width
        opacity: 0.45 * card.angle / 180
    }

    MoveCard {
        id: card

        anchors { verticalCenter: parent.verticalCenter; right: parent.horizontalCenter; rightMargin: 110 }
        width: 540
        height: 792
        scale: root.model.faceUp ? 1 : 0.8
        card: root.model.cardName
        gemShown: false
        faceUp: root.model.faceUp

        Behavior on scale { NumberAnimation { duration: Theme.slow } }
    }

    Frame {
        anchors { verticalCenter: parent.verticalCenter; left: parent.horizontalCenter; leftMargin: -30 }
        width: 720
        height: 420
        scale: 0.5 + 0.5 * root.entrance

        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: "کارت حرکت آخر"
            tone: Theme.purple
        }

        RichLabel {
            anchors { fill: parent; margins: Theme.margin; bottomMargin: 150 }
            markup: root.model.details
            size: Theme.fontLarge
            bold: true
            centered: true
        }

        Button {
            objectName: "activeLastCard.close"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gapLarge }
            text: "بستن"
            interactable: root.model.closable
            onClicked: root.model.ClosePanel()
        }
    }
}
