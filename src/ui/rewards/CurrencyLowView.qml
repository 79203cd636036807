import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Ui

Popup {
    id: root

    required property CurrencyLow model

    objectName: "currencyLow"
    manager: model
    title: model.title
    boxWidth: 960

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 300
        implicitHeight: 300
        source: Art.ShopPack(root.model.currency, 4)

        Rays { anchors.centerIn: parent; z: -1; width: 460; height: 460 }
    }

    Label {
        Layout.fillWidth: true
        text: root.model.detail
        wrapMode: Text.Wrap
        centered: true
    }

    Item {
        id: pulsing

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: confirm.width
        implicitHeight: confirm.height

        SequentialAnimation on scale {
            running: root.model.open && root.model.shopAvailable
            loops: Animation.Infinite
            // The next showing starts from rest, not from where this one was cut off.
            onRunningChanged: if (!running) pulsing.scale = 1

            PauseAnimation { duration: Theme.paced(2000) }
            SequentialAnimation {
                loops: 3

                NumberAnimation { to: 1.1; duration: Theme.paced(500); easing.type: Easing.OutCubic }
                NumberAnimation { to: 1; duration: Theme.paced(500); easing.type: Easing.OutCubic }
            }
        }

        Button {
            id: confirm

            objectName: "currencyLow.confirm"
            width: 380
            text: root.model.shopAvailable ? "فروشگاه" : "باشه"
            onClicked: root.model.Confirm()
        }
    }
}
