import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// Names the day or night. On a change its sign slides up out of sight and comes back as the other.
Pop {
    id: root

    required property LightController model
    readonly property string news: model.night + model.status
    property bool night
    property string status
    // Taken when the news comes: the model may be gone by the time the sign has slid away.
    property bool nextNight
    property string nextStatus

    function catchUp() {
        night = nextNight
        status = nextStatus
    }

    objectName: "dayBoard"
    shown: model.boardShown && model.status !== ""
    // Only the table's end takes it away, and that fades the table where it stands.
    fadesAway: true
    width: Math.max(240, label.implicitWidth + 130)
    height: 76
    onNewsChanged: {
        nextNight = model.night
        nextStatus = model.status
        status ? change.restart() : catchUp()
    }

    Card {
        anchors.fill: parent
        radius: height / 2
        tone: root.night ? Qt.darker(Theme.blue, 2.2) : Theme.surface
        border.color: root.night ? Theme.moon : Theme.goldDeep
    }

    Label {
        id: label

        anchors { fill: parent; leftMargin: 84; rightMargin: Theme.gap; topMargin: 4 }
        text: root.status
        centered: true
        bold: true
        elide: Text.ElideNone
    }

    Emblem {
        id: sign

        anchors.left: parent.left
        y: -4
        size: 84
        iconName: root.night ? "moon" : "sun"
        tone: root.night ? Theme.blue : Theme.amber
    }

    SequentialAnimation {
        id: change

        NumberAnimation { target: sign; property: "y"; to: -130; duration: Theme.paced(1000); easing.type: Easing.InBack }
        ScriptAction { script: root.catchUp() }
        PauseAnimation { duration: Theme.paced(200) }
        NumberAnimation { target: sign; property: "y"; to: -4; duration: Theme.paced(1000); easing.type: Easing.OutBack }
    }
}
