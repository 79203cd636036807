import QtQuick
import Vuskhold.App
import Vuskhold.Table
import Vuskhold.Ui

// All that is in the window.
Stage {
    id: root

    required property Client client

    ScreenHost {
        screen: root.client.scene
        visible: !root.client.shell.layers.covered
    }

    Overlays {
        shell: root.client.shell
        lowToasts: root.client.scene instanceof GameMapsCtr
    }
}
