pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property LiveGamesPanel model

    objectName: "live"
    manager: model
    title: "پخش زنده"
    iconName: "tv"
    tint: Theme.blue
    header: Tabs {
        objectName: "live.tabs"
        titles: ["امتیازی", "دوستانه"]
        // The model turns the tab a tenth of a second after the tap, and the marker sets off then.
        markerDuration: Theme.paced(200)
        markerEasing: Easing.InOutCubic
        current: root.model.tab
        slides: !root.model.tabJumps
        onPicked: index => root.model.Click_Tabs(index)
    }

    CardGrid {
        anchors { fill: parent; margins: -Theme.gapSmall }
        cellHeight: 650
        model: root.model.cards
        loading: root.model.loading
        emptyText: root.model.emptyText
        emptyIcon: "film-projector"
        delegate: LiveGameCard { panel: root.model }
    }
}
