import QtQuick
import Vuskhold.Menu

// The status bar while it floats above the layers, where it takes no touches.
Item {
    id: root

    required property StatusBar model

    enabled: false

    StatusBarView { model: root.model }
}
