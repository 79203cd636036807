import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// Explains a step of the chaos for a few seconds.
ReportBox {
    id: root

    required property PanelChaosInfo model

    objectName: "chaosInfo"
    open: model.open
    title: model.title
    boxWidth: 1300
    onDismissed: model.CloseButton()

    Emblem { Layout.alignment: Qt.AlignHCenter; iconName: "shaking-hands"; tone: Theme.red; size: 170 }
    RichLabel { Layout.fillWidth: true; markup: root.model.details; centered: true }
}
