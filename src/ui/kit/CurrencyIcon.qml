import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// "Coin", "Gem", "Life" or "Trophy".
Picture {
    property string currency
    property real size: 52

    implicitWidth: size
    implicitHeight: size
    source: Art.RewardIcon(currency)
}
