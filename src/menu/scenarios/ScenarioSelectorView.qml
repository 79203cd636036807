pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property ScenarioSelector model
    readonly property real cardWidth: choices.count === 1 ? 800 : choices.count === 2 ? 640 : 510

    objectName: "scenarioPicker"
    manager: model
    title: "بازی امتیازی"
    // A part of the fourth choice shows that the row scrolls.
    boxWidth: Math.min(choices.count, 3.2) * (cardWidth + Theme.gap) + 104
    spacing: 0

    Label {
        Layout.fillWidth: true
        text: "سناریو را انتخاب کنید تا هم‌بازی‌هایتان را پیدا کنیم"
        centered: true
        color: Theme.textMuted
    }

    ListView {
        id: choices

        Layout.fillWidth: true
        implicitHeight: root.cardWidth * 9 / 16 + 160
        orientation: ListView.Horizontal
        interactive: count > 3
        clip: interactive
        model: root.model.scenarios

        delegate: Column {
            id: choice

            required property int index
            required property var modelData

            padding: Theme.gap / 2
            topPadding: Theme.gap
            spacing: Theme.gap

            ScenarioBanner {
                objectName: "scenarioPicker.banner." + choice.modelData.NameEn
                width: root.cardWidth
                scenario: choice.modelData
                subNamed: false
                onClicked: root.model.SelectedScenario(choice.index)
            }

            EntryButton {
                objectName: "scenarioPicker." + choice.modelData.NameEn
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(root.cardWidth, 560)
                text: "شروع بازی"
                price: choice.modelData.Prize
                costs: ["Life"]
                onClicked: root.model.SelectedScenario(choice.index)
            }
        }
    }
}
