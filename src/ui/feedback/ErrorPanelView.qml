import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Item {
    id: root

    required property ErrorPanel model

    objectName: "errorPanel"
    anchors.fill: parent

    InputShield {}
    Backdrop { tint: Theme.velvet }

    ColumnLayout {
        anchors.centerIn: parent
        width: 1200
        spacing: Theme.gap

        Emblem { Layout.alignment: Qt.AlignHCenter; iconName: "unplugged"; tone: Theme.red; size: 260 }
        Title { Layout.fillWidth: true; text: root.model.title; size: 64 }
        Divider { Layout.alignment: Qt.AlignHCenter; implicitWidth: 700 }

        RichLabel {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            markup: root.model.details
            size: Theme.fontBody + 4
            centered: true
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: 440
            objectName: "errorPanel.reconnect"
            text: "اتصال مجدد"
            iconName: "refresh"
            sound: "click_button"
            glowing: true
            onClicked: root.model.ReConnect()
        }
    }
}
