import QtQuick
import QtQuick.Templates as T
import Vuskhold.Ui

// A thin gold thumb, for `T.ScrollBar.vertical`.
T.ScrollBar {
    id: root

    implicitWidth: 8
    implicitHeight: 8
    visible: size < 1
    minimumSize: 0.08

    contentItem: RoundRect {
        radius: 4
        color: Theme.gold
        opacity: root.active ? 0.8 : 0.3
    }
}
