import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// One choice of a few, with a glyph or a picture. The model owns `picked`.
ButtonBase {
    id: root

    property string iconName
    property url picture
    property bool picked
    property color tone: Theme.goldDeep
    property int size: Theme.fontBody

    implicitWidth: 1
    implicitHeight: 104

    Card {
        anchors.fill: parent
        highlighted: root.picked
        tone: root.picked ? root.tone : root.hovered && root.usable ? Theme.line : Theme.plum

        Behavior on tone { ColorAnimation { duration: Theme.fast } }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: root.height * 0.18; rightMargin: Theme.gapSmall }
        spacing: root.height * 0.15

        Picture {
            implicitWidth: root.height * 0.72
            implicitHeight: implicitWidth
            source: root.picture

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: root.height * 0.56
                color: root.picked ? Theme.text : Theme.gold
            }
        }

        Label { Layout.fillWidth: true; text: root.text; size: root.size; bold: true }
    }
}
