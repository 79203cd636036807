import QtQuick
import QtQuick.Window
import Vuskhold.App
import Vuskhold.Table
import Vuskhold.Ui

Window {
    id: root

    required property Client client

    width: 1280
    height: 720
    minimumWidth: 640
    minimumHeight: 360
    color: "black"
    title: "Vuskhold"

    Stage {
        ScreenHost {
            screen: root.client.scene
            visible: !root.client.shell.layers.covered
        }

        Overlays {
            shell: root.client.shell
            lowToasts: root.client.scene instanceof GameMapsCtr
        }
    }
}
