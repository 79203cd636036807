import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// The widgets that have a model of their own.
Popup {
    id: root

    required property PopupManager model
    readonly property var controls: model.controls

    manager: model
    title: "صدا"
    boxWidth: 1200

    VolumeBarView { objectName: "music"; text: "موسیقی"; model: root.controls.music }
    VolumeBarView { objectName: "announcer"; text: "گوینده"; model: root.controls.announcer }
    BuyButton { Layout.alignment: Qt.AlignHCenter; objectName: "buy"; model: root.controls.buy }
}
