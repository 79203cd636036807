import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A bar at the bottom of the home screen that fades in and out where it stands and is one big button. Its children
// form a RowLayout.
ButtonBase {
    id: root

    default property alias content: row.data
    property bool shown
    property color tone: Theme.velvet
    // How long the bar waits before it fades in.
    property int showDelay: 0

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - height - 24
    width: 740
    height: 136
    visible: shown || opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    Behavior on opacity {
        id: rising

        SequentialAnimation {
            PauseAnimation { duration: rising.targetValue > 0 ? Theme.paced(root.showDelay) : 0 }
            NumberAnimation { duration: Theme.slow }
        }
    }

    Card {
        anchors.fill: parent
        radius: height / 2
        tone: root.tone
        highlighted: true
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap + 4 }
        spacing: Theme.gap
    }
}
