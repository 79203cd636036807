pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A row of tabs with a marker that slides to the current one. The model owns `current` and `locked`
// (a TabState gives both); each tab is named "<objectName>.<index>" and reports its taps, locked ones too.
Card {
    id: root

    property var titles: []
    property int current: 0
    property var locked: []
    // While false the tabs dip under the finger and report nothing.
    property bool interactable: true
    // How the marker slides to a new tab.
    property int markerDuration: Theme.normal
    property int markerEasing: Easing.OutCubic
    property int markerDelay: 0

    signal picked(int index)

    implicitWidth: 280 * titles.length
    implicitHeight: Theme.touch
    sunken: true

    ButtonFace {
        readonly property Item tab: tabs.count > root.current ? tabs.itemAt(root.current) : null

        x: tab ? row.x + tab.x : 0
        y: row.y
        width: tab ? tab.width : 0
        height: row.height
        visible: tab !== null
        radius: Theme.radius - 5
        tone: Theme.red

        Behavior on x {
            SequentialAnimation {
                PauseAnimation { duration: root.markerDelay }
                NumberAnimation { duration: root.markerDuration; easing.type: root.markerEasing }
            }
        }
        Behavior on width {
            SequentialAnimation {
                PauseAnimation { duration: root.markerDelay }
                NumberAnimation { duration: root.markerDuration; easing.type: root.markerEasing }
            }
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 7
        spacing: 4

        Repeater {
            id: tabs

            model: root.titles

            ButtonBase {
                id: tab

                required property int index
                required property string modelData
                readonly property bool active: index === root.current
                readonly property bool isLocked: root.locked[index] === true

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                objectName: root.objectName + "." + index
                text: modelData
                interactable: root.interactable
                onClicked: root.picked(index)

                background: null
                contentItem: Row {
                    spacing: Theme.gapSmall

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tab.isLocked
                        name: "lock"
                        size: 34
                        color: Theme.textFaint
                    }

                    Label {
                        width: tab.availableWidth - (tab.isLocked ? 34 + parent.spacing : 0)
                        height: tab.availableHeight
                        text: tab.text
                        bold: true
                        centered: true
                        fontSizeMode: Text.HorizontalFit
                        color: tab.active || (tab.hovered && !tab.isLocked) ? Theme.text
                             : tab.isLocked ? Theme.textFaint : Theme.textMuted

                        Behavior on color { ColorAnimation { duration: Theme.fast } }
                    }
                }
            }
        }
    }
}
