pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A main action with all that it costs.
ButtonBase {
    id: root

    // A Classes::ScenarioPrize.
    required property var price
    // The currencies shown, in order; one named here shows even when it costs nothing.
    property var costs: []

    implicitWidth: 520

    background: ButtonFace {
        implicitHeight: Theme.touch + 8
        tone: root.usable ? Theme.amber : Theme.grey
        lit: root.hovered
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 6 }
        spacing: 8

        // Without a caption the costs stand in the middle.
        Item { Layout.fillWidth: true; visible: root.text === "" }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.text
            size: Theme.fontLarge
            fontSizeMode: Text.HorizontalFit
            bold: true
            centered: true
            color: root.usable ? Theme.ink : Theme.textMuted
        }

        Repeater {
            model: root.costs.length > 0 ? root.costs : ["Life", "Coin", "Gem"]

            RoundRect {
                id: cost

                required property string modelData
                readonly property int amount: root.price[modelData]

                visible: amount > 0 || root.costs.length > 0
                implicitWidth: tag.implicitWidth + 16
                implicitHeight: 62
                radius: Theme.radiusSmall
                color: Theme.alpha(Theme.night, 0.8)

                Row {
                    id: tag

                    anchors.centerIn: parent
                    spacing: 6

                    Label { height: 46; text: cost.amount; bold: true }
                    CurrencyIcon { currency: cost.modelData; size: 46 }
                }
            }
        }

        Item { Layout.fillWidth: true; visible: root.text === "" }
    }
}
