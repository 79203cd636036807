import QtQuick
import Vuskhold.Ui

// What a list shows in place of rows: a spinner, or an icon and a line of text.
Column {
    id: root

    property bool loading
    property string text: "موردی برای نمایش وجود ندارد"
    property string iconName: "spider-web"

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.gap
    spacing: Theme.gap

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.loading
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.loading
        name: root.iconName
        size: 140
        color: Theme.textFaint
    }

    Label {
        width: parent.width
        text: root.loading ? "در حال دریافت اطلاعات..." : root.text
        centered: true
        wrapMode: Text.Wrap
        color: Theme.textMuted
    }
}
