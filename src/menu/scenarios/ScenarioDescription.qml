pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vuskhold.Ui

// What a scenario pays and how it is played.
Flickable {
    id: root

    // A Classes::ScenariosData.
    required property var scenario

    clip: true
    contentHeight: page.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    onScenarioChanged: contentY = 0
    T.ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: page

        x: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: Theme.gapSmall - 2

        ScenarioName { Layout.fillWidth: true; scenario: root.scenario }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            Repeater {
                model: root.scenario.ScenarioRewards

                Card {
                    id: group

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    implicitHeight: tiles.height + Theme.gap + 6
                    sunken: true

                    Label {
                        id: heading

                        anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: 170
                        text: Kit.Bounded(group.modelData.Title)
                        wrapMode: Text.Wrap
                        bold: true
                    }

                    Flow {
                        id: tiles

                        anchors { left: heading.right; right: parent.right; top: parent.top; margins: Theme.gapSmall + 4 }
                        spacing: Theme.gapSmall + 4

                        Repeater {
                            model: group.modelData.Rewards

                            RewardItem {
                                required property var modelData

                                reward: modelData
                                size: 120
                            }
                        }
                    }
                }
            }
        }

        Divider { Layout.fillWidth: true }

        Repeater {
            model: root.scenario.ScenarioDetails

            ColumnLayout {
                id: section

                required property var modelData

                spacing: 0

                RowLayout {
                    spacing: Theme.gapSmall + 4

                    Stud { Layout.preferredWidth: 14; Layout.preferredHeight: 14; Layout.leftMargin: 4 }
                    Label { Layout.fillWidth: true; text: section.modelData.Title; bold: true; color: Theme.gold }
                }

                RichLabel {
                    Layout.fillWidth: true
                    Layout.leftMargin: 34
                    markup: Kit.Tags(section.modelData.Details)
                    size: Theme.fontBody - 3
                }
            }
        }
    }
}
