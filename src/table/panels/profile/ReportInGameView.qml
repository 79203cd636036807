pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Table
import Vuskhold.Ui

// The report form: the categories above, and below them what the chosen one needs.
Popup {
    id: root

    required property ReportInGame model

    component BottomCase: Item {
        required property int kind

        anchors { fill: parent; margins: Theme.gap; topMargin: 84 }
        enabled: root.model.bottomCase === kind
        visible: opacity > 0
        opacity: enabled ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }

    objectName: "report"
    manager: model
    title: "گزارش تخلف"
    // As wide as the profile, which it covers.
    boxWidth: 1600
    spacing: Theme.gapSmall + 6

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Label { text: "گزارش بازیکن"; color: Theme.textMuted }
        Label { width: Math.min(implicitWidth, 700); text: root.model.targetName; bold: true; color: Theme.gold }
    }

    GridLayout {
        columns: 3
        columnSpacing: Theme.gapSmall + 4
        rowSpacing: Theme.gapSmall + 4

        Repeater {
            model: root.model.categories

            ChoiceTile {
                required property var modelData

                Layout.fillWidth: true
                objectName: "report." + modelData.key
                implicitHeight: Theme.touch
                text: modelData.title
                iconName: modelData.iconName
                tone: Theme.red
                picked: root.model.category === modelData.key
                onClicked: root.model.SelectCategory(modelData.key)
            }
        }
    }

    Card {
        Layout.fillWidth: true
        implicitHeight: 84 + Math.max(roleGrid.implicitHeight, 190) + Theme.gap
        sunken: true

        Label { width: parent.width; y: Theme.gapSmall + 6; text: root.model.hint; centered: true }

        BottomCase {
            kind: ReportInGame.Hint

            Column {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Emblem { anchors.horizontalCenter: parent.horizontalCenter; size: 120; iconName: "gavel"; tone: Theme.velvet }

                Label {
                    text: "گزارش‌ها بررسی می‌شوند. لطفاً فقط تخلف واقعی را گزارش کنید."
                    size: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
        }

        BottomCase {
            kind: ReportInGame.RevealRole

            GridLayout {
                id: roleGrid

                width: parent.width
                columns: 5
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall

                Repeater {
                    model: root.model.roles

                    ChoiceTile {
                        required property var modelData

                        Layout.fillWidth: true
                        objectName: "report.role." + modelData.NameEn
                        implicitHeight: 88
                        text: modelData.NameFa
                        size: Theme.fontSmall
                        picture: Art.RoleIcon(modelData.NameEn)
                        picked: root.model.role === modelData.NameEn
                        onClicked: root.model.SelectRole(modelData.NameEn)
                    }
                }
            }
        }

        BottomCase {
            kind: ReportInGame.Others

            Input {
                anchors.fill: parent
                objectName: "report.details"
                leftPadding: 150
                text: root.model.details
                placeholderText: "توضیحات"
                maximumLength: root.model.detailsLimit
                counted: true
                wrapMode: TextInput.Wrap
                verticalAlignment: TextInput.AlignTop
                topPadding: Theme.gapSmall
                onTextEdited: root.model.SetDetails(text)
            }
        }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        objectName: "report.send"
        implicitWidth: 420
        text: "ارسال گزارش"
        iconName: "send"
        interactable: root.model.canSend
        onClicked: root.model.SendReport()
    }
}
