import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A titled group of a form. Its children form a ColumnLayout.
Card {
    id: root

    default property alias content: rows.data
    property string title

    Title {
        id: heading

        width: parent.width
        height: 76
        text: root.title
        size: Theme.fontBody
    }

    ColumnLayout {
        id: rows

        anchors { fill: parent; margins: Theme.gap; topMargin: heading.height; bottomMargin: Theme.gapSmall }
        spacing: 6
    }
}
