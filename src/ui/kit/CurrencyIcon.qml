import QtQuick
import Vuskhold.Ui

// "Coin", "Gem", "Life" or "Trophy".
Picture {
    property string currency
    property real size: 52

    implicitWidth: size
    implicitHeight: size
    address: currency ? "Rewards/Icon/" + currency : ""
}
