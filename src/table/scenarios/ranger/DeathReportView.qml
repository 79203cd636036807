pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// The status report: how many of each side have left the game.
ReportBox {
    id: root

    required property DeathReportPanel model

    component SideCount: Card {
        id: side

        property alias title: heading.text
        property var count
        property color accent
        property string icon

        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 300
        tone: Qt.tint(Theme.surface, Theme.alpha(accent, 0.2))

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            Title { id: heading; Layout.fillWidth: true; size: Theme.fontLarge; color: side.accent }
            Divider { Layout.fillWidth: true }

            Icon { Layout.alignment: Qt.AlignHCenter; name: side.icon; size: 96; color: side.accent }

            // Empty while nobody of the side has gone.
            RichLabel {
                Layout.fillWidth: true
                markup: side.count
                size: Theme.fontLarge
                centered: true
            }
        }
    }

    objectName: "deathReport"
    open: model.open
    title: "گزارش وضعیت"
    boxWidth: 1100
    tone: Theme.purple
    onDismissed: model.CloseButton()

    RowLayout {
        spacing: Theme.gap

        SideCount { title: "شهروندهای خارج‌شده"; count: root.model.citizens; accent: Theme.moon; icon: "person" }
        SideCount { title: "مافیاهای خارج‌شده"; count: root.model.mafia; accent: Theme.danger; icon: "hooded-figure" }
    }
}
