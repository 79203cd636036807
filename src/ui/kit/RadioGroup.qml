pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// One choice of a few. The model owns `current`; each choice is named "<objectName>.<index>".
GridLayout {
    id: root

    property var titles: []
    property int current: -1

    signal picked(int index)

    columnSpacing: Theme.gap
    rowSpacing: Theme.gapSmall

    Repeater {
        model: root.titles

        ButtonBase {
            id: choice

            required property int index
            required property string modelData

            Layout.fillWidth: true
            objectName: root.objectName + "." + index
            text: modelData
            checked: index === root.current
            leftPadding: Theme.gap
            rightPadding: Theme.gap
            onClicked: root.picked(index)

            background: Card {
                implicitHeight: 88
                sunken: !choice.checked
                highlighted: choice.checked
            }
            contentItem: RowLayout {
                spacing: Theme.gapSmall + 4

                RoundRect {
                    implicitWidth: 38
                    implicitHeight: 38
                    radius: 19
                    color: Theme.night
                    border { width: 3; color: choice.checked ? Theme.gold : Theme.line }

                    RoundRect {
                        anchors.centerIn: parent
                        visible: choice.checked
                        width: 20
                        height: 20
                        radius: 10
                        color: Theme.gold
                    }
                }

                Label {
                    Layout.fillWidth: true
                    text: choice.text
                    color: choice.checked ? Theme.gold : Theme.text
                }
            }
        }
    }
}
