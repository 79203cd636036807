import QtQuick

// A soft round light.
Image {
    property color color: Theme.gold

    source: Kit.Decor("glow", color)
}
