import QtQuick
import Vuskhold.Ui

// Columns of CardCells, as many as fit. The spinner stands in for them while `loading`.
GridPane {
    id: root

    property real minimumCellWidth: 860

    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / minimumCellWidth)))
    interactive: !loading

    ListState {
        parent: root
        visible: root.loading && root.count > 0
        loading: true
    }
}
