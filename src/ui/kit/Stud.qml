import QtQuick
import Vuskhold.Ui

// A small gold diamond.
Rectangle {
    width: 10
    height: width
    rotation: 45
    antialiasing: true
    color: Theme.gold
}
