pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Table
import Vuskhold.Ui

// The inquiry's result: the roles that are out, one column for each side.
ReportBox {
    id: root

    required property DieHardReportPanel model

    component SideColumn: Card {
        id: side

        property alias title: heading.text
        property alias roles: rows.model
        property color accent

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: 1
        implicitHeight: Math.max(300, column.implicitHeight + 2 * Theme.gap)
        tone: Qt.tint(Theme.surface, Theme.alpha(accent, 0.2))

        ColumnLayout {
            id: column

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gapSmall

            Title { id: heading; Layout.fillWidth: true; size: Theme.fontLarge; color: side.accent }
            Divider { Layout.fillWidth: true }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapLarge
                visible: rows.count === 0
                text: "خروجی اعلام نشده"
                centered: true
                color: Theme.textMuted
            }

            Grid {
                id: grid

                Layout.fillWidth: true
                columns: 2
                spacing: Theme.gapSmall

                Repeater {
                    id: rows

                    Row {
                        id: row

                        required property var modelData

                        width: (grid.width - grid.spacing) / 2
                        spacing: Theme.gapSmall

                        Picture { width: 88; height: 88; source: Art.RoleIcon(row.modelData.NameEn) }
                        Label { width: row.width - 100; height: 88; text: row.modelData.NameFa; size: Theme.fontSmall + 2; bold: true }
                    }
                }
            }
        }
    }

    objectName: "deathReport"
    open: model.open
    title: "نقش‌های خارج‌شده"
    boxWidth: 1440
    tone: Theme.purple
    onDismissed: model.CloseButton()

    RowLayout {
        spacing: Theme.gap

        SideColumn { title: "شهروندها"; roles: root.model.citizens; accent: Theme.moon }
        SideColumn { title: "مافیا"; roles: root.model.mafia; accent: Theme.danger }
    }
}
