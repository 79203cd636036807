import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property MatchFinder model

    DockBar {
        objectName: "finder"
        shown: root.model.shown
        onClicked: root.model.AskToLeave()

        Spinner { size: 96 }

        Column {
            Layout.fillWidth: true

            Label { width: parent.width; text: "در جستجوی بازیکنان"; bold: true; color: Theme.gold }
            RichLabel { width: parent.width; size: Theme.fontSmall; markup: root.model.counter }
        }

        Label {
            Layout.preferredWidth: 124
            text: root.model.waited.text
            size: Theme.fontLarge
            bold: true
            centered: true
        }

        ButtonFace {
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            tone: Theme.red

            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; name: "close"; size: 38 }
        }
    }
}
