pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// Every alliance the server offers, searchable by name or tag, and the chosen one's details with the way in.
Panel {
    id: root

    required property AllianceList model

    component Fact: RowLayout {
        property string key
        property string value

        Layout.fillWidth: true

        Label { Layout.preferredWidth: 170; text: parent.key; color: Theme.textMuted }
        Label { Layout.fillWidth: true; text: parent.value; elide: Text.ElideRight }
    }

    objectName: "allianceList"
    manager: model
    title: "لیست اتحادها"
    iconName: "shield"
    tint: Theme.blue

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1000
            spacing: Theme.gapSmall

            Input {
                Layout.fillWidth: true
                objectName: "allianceList.search"
                implicitHeight: 88
                iconName: "search"
                placeholderText: "جستجوی نام یا شناسه اتحاد"
                text: root.model.search
                onTextEdited: root.model.search = text
            }

            CardGrid {
                Layout.fillWidth: true
                Layout.fillHeight: true
                cellHeight: 150
                minimumCellWidth: 700
                model: root.model.rows
                loading: root.model.loading
                emptyText: root.model.search !== "" ? "اتحادی با این نام پیدا نشد" : "هنوز اتحادی ساخته نشده است"
                emptyIcon: "shield"
                delegate: CardCell {
                    id: cell

                    required property var card

                    objectName: "allianceList." + card.id
                    shown: !root.model.loading
                    staggered: 11

                    ButtonBase {
                        anchors.fill: parent
                        objectName: cell.objectName + ".row"
                        onClicked: root.model.Select(cell.card.id)

                        contentItem: Card {
                            highlighted: root.model.selected.id === cell.card.id

                            RowLayout {
                                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                                spacing: Theme.gap

                                AllianceBadge { size: 110; source: cell.card.badge }

                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2

                                    Label {
                                        Layout.fillWidth: true
                                        text: cell.card.tag + " " + cell.card.name
                                        bold: true
                                        elide: Text.ElideRight
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: cell.card.joinType
                                        size: Theme.fontSmall
                                        color: cell.card.open ? Theme.success : Theme.warning
                                    }
                                }

                                Chip { iconName: "users"; text: cell.card.members + "/" + cell.card.capacity; tone: cell.card.full ? Theme.red : Theme.gold }
                                Chip { iconName: "laurels"; text: cell.card.trophy }
                            }
                        }
                    }
                }
            }
        }

        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 760
            objectName: "allianceList.details"
            visible: opacity > 0
            opacity: root.model.hasSelection ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.paced(500) } }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                // The badge beside the name and the facts two abreast leave the notice room to be read.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    AllianceBadge { size: 150; source: root.model.selected.badge }
                    Title {
                        Layout.fillWidth: true
                        text: root.model.selected.tag + " " + root.model.selected.name
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gapSmall

                    Fact { Layout.columnSpan: 2; key: "رهبر"; value: root.model.selected.leader }
                    Fact { key: "سطح"; value: root.model.selected.level }
                    Fact { key: "کاپ‌ها"; value: root.model.selected.trophy }
                    Fact { key: "اعضا"; value: root.model.selected.members + "/" + root.model.selected.capacity }
                    Fact { key: "کاپ لازم"; value: root.model.selected.requiredTrophy }
                    Fact { Layout.columnSpan: 2; key: "نوع عضویت"; value: root.model.selected.joinType }
                }

                Card {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sunken: true

                    Label {
                        anchors { fill: parent; margins: Theme.gapSmall }
                        text: root.model.selected.notice
                        size: Theme.fontSmall
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        color: Theme.textMuted
                    }
                }

                Button {
                    id: join

                    Layout.alignment: Qt.AlignHCenter
                    objectName: "allianceList.join"
                    implicitWidth: 420
                    visible: root.model.canJoin
                    interactable: !root.model.busy
                    text: root.model.joinCaption
                    iconName: "plus"
                    onClicked: {
                        root.model.origin = join.mapToItem(root, join.width / 2, join.height / 2)
                        root.model.Join()
                    }
                }
            }
        }
    }
}
