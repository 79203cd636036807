pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A row of tabs. The model owns `current`; each tab is named "<objectName>.<index>".
Card {
    id: root

    property var titles: []
    property int current: 0

    signal picked(int index)

    implicitWidth: 280 * titles.length
    implicitHeight: Theme.touch
    sunken: true

    RowLayout {
        anchors.fill: parent
        anchors.margins: 7
        spacing: 4

        Repeater {
            model: root.titles

            ButtonBase {
                id: tab

                required property int index
                required property string modelData
                readonly property bool active: index === root.current

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                objectName: root.objectName + "." + index
                text: modelData
                onClicked: root.picked(index)

                background: ButtonFace {
                    radius: Theme.radius - 5
                    tone: Theme.red
                    opacity: tab.active ? 1 : 0

                    Behavior on opacity { NumberAnimation { duration: Theme.fast } }
                }
                contentItem: Label {
                    text: tab.text
                    bold: true
                    centered: true
                    color: tab.active || tab.hovered ? Theme.text : Theme.textMuted
                }
            }
        }
    }
}
