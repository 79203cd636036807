pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A row of tabs with a marker that slides to the current one. The model owns `current` and `locked`
// (a TabState gives both); each tab is named "<objectName>.<index>" and reports its taps, locked ones too.
Card {
    id: root

    property var titles: []
    // An icon before each title, or none.
    property var icons: []
    property int current: 0
    property var locked: []
    // While false the tabs dip under the finger and report nothing.
    property bool interactable: true
    // How the marker slides to a new tab.
    property int markerDuration: Theme.normal
    property int markerEasing: Easing.OutCubic
    property int markerDelay: 0
    // False while the marker jumps to its tab: TabState.slides.
    property bool slides: true
    property color markerTone: Theme.red
    // The current tab's title and icon, and the others'.
    property color activeColor: Theme.text
    property color idleColor: Theme.textMuted
    // How long a picked tab's title and icon wait before they take the active colour.
    property int activeColorDelay: 0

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
        tone: root.markerTone

        Behavior on x {
            enabled: root.slides

            SequentialAnimation {
                PauseAnimation { duration: root.markerDelay }
                NumberAnimation { duration: root.markerDuration; easing.type: root.markerEasing }
            }
        }
        Behavior on width {
            enabled: root.slides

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
                readonly property string iconName: root.icons[index] ?? ""
                // Takes the active colour once `activeColorDelay` has passed, or at once as the marker jumps.
                property bool lit
                readonly property color tint: lit ? root.activeColor
                                            : isLocked ? Theme.textFaint
                                            : hovered ? Theme.text : root.idleColor
                // The width that the lock and the icon take from the title.
                readonly property real marks: (isLocked ? 34 + Theme.gapSmall : 0) + (iconName !== "" ? 40 + Theme.gapSmall : 0)

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                objectName: root.objectName + "." + index
                text: modelData
                interactable: root.interactable
                onClicked: root.picked(index)
                Component.onCompleted: lit = active
                onActiveChanged: {
                    lighting.stop()
                    if (active && root.slides && root.activeColorDelay > 0)
                        lighting.start()
                    else
                        lit = active
                }

                Timer {
                    id: lighting

                    interval: root.activeColorDelay
                    onTriggered: tab.lit = tab.active
                }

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

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tab.iconName !== ""
                        name: tab.iconName
                        size: 40
                        color: tab.tint

                        Behavior on color { ColorAnimation { duration: Theme.fast } }
                    }

                    Label {
                        width: tab.availableWidth - tab.marks
                        height: tab.availableHeight
                        text: tab.text
                        bold: true
                        centered: true
                        fontSizeMode: Text.HorizontalFit
                        color: tab.tint

                        Behavior on color { ColorAnimation { duration: Theme.fast } }
                    }
                }
            }
        }
    }
}
