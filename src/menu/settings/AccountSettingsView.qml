pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property AccountSettings model

    objectName: "accountSettings"
    manager: model
    title: "حساب کاربری"
    tone: Theme.plum
    boxWidth: 1000

    Repeater {
        model: [
            { markup: root.model.userTagId, icon: "id-card" },
            { markup: root.model.signType, icon: "smartphone" },
            { markup: root.model.userDevice, icon: "cog" },
            { markup: root.model.securityLevel, icon: "shield" }
        ]

        Card {
            id: line

            required property var modelData

            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.touch, text.implicitHeight + 2 * Theme.gap)
            sunken: true

            Icon {
                id: glyph

                anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                name: line.modelData.icon
                size: 48
                color: Theme.gold
            }
            RichLabel {
                id: text

                anchors { left: glyph.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                markup: line.modelData.markup
            }
        }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 480
        objectName: "accountSettings.connectPhone"
        visible: !root.model.hasPhone
        text: "ثبت شماره همراه"
        iconName: "smartphone"
        onClicked: root.model.OpenMobileRegisterPanel()
    }

    RichLabel {
        Layout.alignment: Qt.AlignHCenter
        objectName: "accountSettings.phone"
        visible: root.model.hasPhone
        markup: root.model.phoneConnectStatus
    }
}
