import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property UIController model

    objectName: "menu"

    HomeView { hub: root.model }
    ScreenStack { screens: root.model.docked }

    // Leaves the experience bar in plain view while it plays.
    InputShield {
        objectName: "levelUpWait"
        visible: root.model.home.levelUpWait

        Spinner {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 220 }
            size: 88
        }
    }

    StaffGlow { visible: root.model.home.staffMode }
}
