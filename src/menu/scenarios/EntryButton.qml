pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A main action with all that it costs.
ButtonBase {
    id: root

    // A Classes::ScenarioPrize.
    required property var price

    implicitWidth: 520

    background: ButtonFace {
        implicitHeight: Theme.touch + 8
        tone: root.usable ? Theme.amber : Theme.grey
        lit: root.hovered
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 6 }
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: root.text
            size: Theme.fontLarge
            fontSizeMode: Text.HorizontalFit
            bold: true
            centered: true
            color: root.usable ? Theme.ink : Theme.textMuted
        }

        Repeater {
            model: ["Life", "Coin", "Gem"]

            RoundRect {
                id: cost

                required property string modelData
                readonly property int amount: root.price[modelData]

                visible: amount > 0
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
    }
}
