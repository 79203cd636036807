import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A labelled slider for one volume. The slider is named "<objectName>.slider".
RowLayout {
    id: root

    required property VolumeBar model
    property string text

    spacing: Theme.gap
    onVisibleChanged: model.Store()
    Component.onDestruction: model?.Store() // A closed popup may unload it without hiding it first.

    Icon { name: root.model.value > 0 ? "speaker" : "speaker-off"; color: root.model.color }
    Label { Layout.preferredWidth: 220; text: root.text }

    Slider {
        Layout.fillWidth: true
        objectName: root.objectName + ".slider"
        to: root.model.maximum
        stepSize: 1
        value: root.model.value
        tone: root.model.color
        onMoved: root.model.Change(Math.round(value))
    }

    Label {
        Layout.preferredWidth: 64
        text: root.model.value
        size: Theme.fontLarge
        bold: true
        centered: true
        color: root.model.color
    }
}
