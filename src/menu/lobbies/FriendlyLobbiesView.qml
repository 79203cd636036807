pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property PanelFriendlyLobby model

    objectName: "lobbies"
    manager: model
    title: "بازی دوستانه"
    iconName: "round-table"
    tint: Theme.green
    header: [
        Input {
            objectName: "lobbies.search"
            visible: list.visible
            opacity: list.opacity
            text: root.model.search
            placeholderText: "نام سازنده یا شناسه لابی"
            iconName: "search"
            onTextEdited: root.model.search = text
        },
        Tabs {
            objectName: "lobbies.tabs"
            titles: ["لیست لابی‌ها", "ایجاد لابی"]
            current: root.model.tab
            onPicked: index => root.model.ShowPage(index)
        }
    ]

    CardGrid {
        id: list

        anchors { fill: parent; margins: -Theme.gapSmall }
        visible: root.model.page === PanelFriendlyLobby.List
        opacity: visible && root.model.tab === PanelFriendlyLobby.List ? 1 : 0
        cellHeight: 290
        model: root.model.cards
        loading: root.model.loading
        emptyText: root.model.emptyText
        emptyIcon: "round-table"
        delegate: FriendlyLobbyCard { panel: root.model }

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }

    CreateLobbyPage {
        anchors.fill: parent
        visible: root.model.page === PanelFriendlyLobby.Creation
        opacity: visible && root.model.tab === PanelFriendlyLobby.Creation ? 1 : 0
        form: root.model.form

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }
}
