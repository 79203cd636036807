import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// For a player in no alliance: join one, or found one.
Popup {
    id: root

    required property CreateOrJoin model

    objectName: "createOrJoin"
    manager: model
    title: "اتحاد"
    tone: Theme.blue
    boxWidth: 1200

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture {
            Layout.preferredWidth: 340
            Layout.preferredHeight: 400
            address: "HalfBody/Carlo_Matrix"
            fillMode: Image.PreserveAspectFit
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Card {
                Layout.fillWidth: true
                implicitHeight: gift.implicitHeight + 2 * Theme.gap

                RichLabel {
                    id: gift

                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                    markup: root.model.gift
                }
            }
            Label {
                Layout.fillWidth: true
                text: "با هم‌تیمی‌هایت گفتگو کن، نامه بگیر و با هم به جنگ مافیا برو!"
                wrapMode: Text.Wrap
                color: Theme.textMuted
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Button {
                    Layout.fillWidth: true
                    objectName: "createOrJoin.join"
                    text: "پیوستن به اتحاد"
                    iconName: "search"
                    onClicked: root.model.JoinAlliance()
                }
                Button {
                    Layout.fillWidth: true
                    objectName: "createOrJoin.create"
                    text: "ساخت اتحاد"
                    iconName: "plus"
                    tone: Theme.plum
                    onClicked: root.model.CreateAlliance()
                }
            }
        }
    }
}
