import QtQuick
import QtQuick.Templates as T
import Vuskhold.Ui

// A GridView with a scroll bar and with loading and empty states.
GridView {
    id: root

    property alias loading: placeholder.loading
    property alias emptyText: placeholder.text
    property alias emptyIcon: placeholder.iconName

    clip: true
    T.ScrollBar.vertical: ScrollBar {}

    ListState {
        id: placeholder

        parent: root
        visible: root.count === 0
    }
}
