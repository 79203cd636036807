import QtQuick
import Vuskhold.Ui

// A soft round light.
Image {
    property color color: Theme.gold

    source: Kit.Decor("glow", color)
}
