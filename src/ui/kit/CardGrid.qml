import QtQuick
import Vuskhold.Ui

// Columns of CardCells, as many as fit: one column makes a list. Give it a CardList, whose rows keep their
// delegates. A row that goes is gone at once, unless `fadesOut`: then it fades out, and the others slide into its
// place. The spinner stands in for the cells while `loading`.
GridPane {
    id: root

    property real minimumCellWidth: 860
    property bool fadesOut: false

    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / minimumCellWidth)))
    interactive: !loading

    remove: Transition {
        enabled: root.fadesOut

        NumberAnimation { property: "opacity"; to: 0; duration: Theme.slow }
    }
    displaced: Transition {
        enabled: root.fadesOut

        NumberAnimation { properties: "x,y"; duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    ListState {
        parent: root
        visible: root.loading && root.count > 0
        loading: true
    }
}
