pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// Founding an alliance, or changing one's own: the same fields either way.
Panel {
    id: root

    required property AllianceForm model

    objectName: "allianceForm"
    manager: model
    title: root.model.creating ? "ایجاد اتحاد" : "تنظیمات اتحاد"
    iconName: root.model.creating ? "black-flag" : "cog"
    tint: Theme.blue

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        FormSection {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1100
            title: "مشخصات"

            Label { text: "نام اتحاد (حروف و اعداد لاتین)"; size: Theme.fontSmall; color: Theme.textMuted }
            Input {
                Layout.fillWidth: true
                objectName: "allianceForm.name"
                implicitHeight: 88
                text: root.model.name.text
                placeholderText: "Name"
                maximumLength: root.model.name.maximum
                counted: true
                onTextEdited: root.model.name.text = text
            }
            Label { text: "شناسه اتحاد"; size: Theme.fontSmall; color: Theme.textMuted }
            Input {
                Layout.fillWidth: true
                objectName: "allianceForm.tag"
                implicitHeight: 88
                enabled: root.model.creating
                opacity: enabled ? 1 : 0.5
                text: root.model.tag.text
                placeholderText: "TAG"
                maximumLength: root.model.tag.maximum
                counted: true
                onTextEdited: root.model.tag.text = text
            }
            Label { text: "اطلاعیه اتحاد (حداقل ۵۰ حرف)"; size: Theme.fontSmall; color: Theme.textMuted }
            Input {
                Layout.fillWidth: true
                Layout.fillHeight: true
                objectName: "allianceForm.notice"
                leftPadding: 150
                text: root.model.notice.text
                placeholderText: "اطلاعیه"
                maximumLength: root.model.notice.maximum
                counted: true
                wrapMode: TextInput.Wrap
                verticalAlignment: TextInput.AlignTop
                topPadding: Theme.gapSmall
                onTextEdited: root.model.notice.text = text
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 700
            spacing: Theme.gap

            FormSection {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "نشان و شرایط عضویت"

                AllianceBadge {
                    objectName: "allianceForm.preview"
                    Layout.alignment: Qt.AlignHCenter
                    size: 190
                    source: root.model.badge
                    sparkles: true
                }
                Button {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "allianceForm.badge"
                    text: "تغییر نشان"
                    iconName: "edit"
                    tone: Theme.plum
                    onClicked: root.model.ChangeBadge()
                }
                Button {
                    Layout.fillWidth: true
                    objectName: "allianceForm.joinType"
                    text: root.model.joinType
                    iconName: "refresh"
                    tone: Theme.plum
                    onClicked: root.model.NextJoinType()
                }
                Label { text: "کاپ لازم برای عضویت"; size: Theme.fontSmall; color: Theme.textMuted }
                Stepper {
                    Layout.fillWidth: true
                    objectName: "allianceForm.trophies"
                    text: root.model.requiredTrophy
                    canDecrease: root.model.requiredTrophy >= 100
                    onStepped: step => root.model.StepTrophies(step)
                }
            }

            PriceButton {
                Layout.fillWidth: true
                objectName: "allianceForm.submit"
                text: root.model.creating ? "ایجاد اتحاد" : "ذخیره تغییرات"
                price: root.model.price > 0 ? root.model.price : ""
                currency: root.model.price > 0 ? "Gem" : ""
                interactable: !root.model.busy
                onClicked: root.model.Submit()
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                objectName: "allianceForm.renamePrice"
                visible: !root.model.creating
                spacing: 6

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "هزینه تغییر نام اتحاد:"
                    size: Theme.fontTiny
                    color: Theme.textMuted
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.renamePrice
                    size: Theme.fontTiny
                    bold: true
                    color: "#52D3FF"
                }
                CurrencyIcon { anchors.verticalCenter: parent.verticalCenter; size: 34; currency: "Gem" }
            }
        }
    }

    // Nothing takes a tap until the badge has faded in.
    InputShield { visible: !root.model.reveal.ready }
}
