import QtQuick

// "Coin", "Gem", "Life" or "Trophy".
Picture {
    property string currency
    property real size: 52

    implicitWidth: size
    implicitHeight: size
    address: currency ? "Rewards/Icon/" + currency : ""
}
