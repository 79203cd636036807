pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property PanelChampionUnlock model
    readonly property int step: model.step

    objectName: "championUnlock"
    manager: model
    title: "قهرمان جدید"
    iconName: "crown"
    tint: root.model.mafia ? Theme.red : Theme.green
    closable: false

    component Reveal: Item {
        id: reveal

        required property int from
        // How long after `from` it starts to come in.
        property int delay: 0
        readonly property bool shown: root.step >= from

        opacity: shown ? 1 : 0
        Behavior on opacity {
            id: revealing

            SequentialAnimation {
                PauseAnimation { duration: revealing.targetValue > 0 ? Theme.paced(reveal.delay) : 0 }
                NumberAnimation { duration: Theme.paced(revealing.targetValue > 0 ? 1000 : 500) }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapLarge

        // The champion walks out toward the viewer.
        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: parent.width * 0.45

            Rays {
                anchors.centerIn: parent
                width: parent.width
                height: width
                opacity: root.step >= PanelChampionUnlock.Caption ? 0.1 : 0

                // A faint glow once the caption has landed; it goes with the other pieces as the next one comes.
                Behavior on opacity {
                    id: glowing

                    SequentialAnimation {
                        PauseAnimation { duration: glowing.targetValue > 0 ? Theme.paced(200) : 0 }
                        NumberAnimation { duration: Theme.paced(glowing.targetValue > 0 ? 1000 : 500) }
                    }
                }
            }
            ChampionShowcaseView {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: back.top }
                width: height * 0.66
                stage: root.model.stage
                turn: 0
                opacity: root.step >= PanelChampionUnlock.Caption ? 1 : 0
                scale: root.step >= PanelChampionUnlock.Caption ? 1 : 0.6
                transformOrigin: Item.Bottom

                Behavior on opacity { NumberAnimation { duration: Theme.paced(800) } }
                Behavior on scale { NumberAnimation { duration: Theme.paced(5000) } }
            }
            Button {
                id: back

                objectName: "championUnlock.back"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 460
                text: root.model.backText
                glowing: root.model.backUsable
                interactable: root.model.backUsable
                opacity: root.step >= PanelChampionUnlock.Back ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.paced(1000) } }
                onClicked: root.model.Continue()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Title {
                objectName: "championUnlock.caption"
                Layout.alignment: Qt.AlignHCenter
                text: "قهرمان جدید آزاد شد!"
                color: Theme.gold
                opacity: root.step >= PanelChampionUnlock.Caption ? 1 : 0
                scale: root.step >= PanelChampionUnlock.Caption ? 1 : 1.4

                Behavior on scale { NumberAnimation { duration: Theme.paced(200); easing.type: Easing.InOutBack } }
                Behavior on opacity { NumberAnimation { duration: Theme.paced(200) } }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapLarge

                Reveal {
                    from: PanelChampionUnlock.Side
                    implicitWidth: 150
                    implicitHeight: 150

                    ProgressRing {
                        anchors.fill: parent
                        share: root.step >= PanelChampionUnlock.Side ? 1 : 0

                        Behavior on share { NumberAnimation { duration: Theme.paced(1000) } }
                    }
                    // The side comes in half a second after its ring starts.
                    Reveal {
                        anchors.fill: parent
                        from: PanelChampionUnlock.Side
                        delay: 500

                        Icon {
                            anchors.centerIn: parent
                            name: root.model.mafia ? "fedora" : "person"
                            size: 90
                            color: root.model.mafia ? Theme.danger : Theme.green
                        }
                    }
                }
                Typewriter {
                    objectName: "championUnlock.name"
                    Layout.preferredWidth: 520
                    markup: root.step >= PanelChampionUnlock.Naming ? Kit.Plain(root.model.name) : Kit.Plain("")
                    size: Theme.fontHuge
                    bold: true
                    wrapMode: Text.NoWrap
                }
            }

            // Drawn out from the start of the line, over a second, once the name is written.
            Divider {
                id: line

                Layout.fillWidth: true
                opacity: root.step >= PanelChampionUnlock.Named ? 1 : 0
                transform: Scale {
                    origin.x: line.width
                    xScale: root.step >= PanelChampionUnlock.Named ? 1 : 0

                    Behavior on xScale { NumberAnimation { duration: Theme.paced(1000) } }
                }
            }
            Typewriter {
                Layout.fillWidth: true
                markup: root.step >= PanelChampionUnlock.SideLine ? Kit.Plain(root.model.sideText) : Kit.Plain("")
            }
            Typewriter {
                Layout.fillWidth: true
                markup: root.step >= PanelChampionUnlock.Rank ? Kit.Plain(root.model.rankText) : Kit.Plain("")
            }
            Typewriter {
                Layout.fillWidth: true
                markup: root.step >= PanelChampionUnlock.MaxLevel ? root.model.maxLevelText : Kit.Plain("")
            }

            // In once the greatest level is written, before the first bar fills.
            Reveal {
                from: PanelChampionUnlock.MaxLevel
                delay: 1000
                Layout.fillWidth: true
                Layout.preferredHeight: bars.implicitHeight

                ColumnLayout {
                    id: bars

                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    Repeater {
                        model: root.model.bars

                        RowLayout {
                            id: bar

                            required property var modelData
                            required property int index
                            readonly property bool filled: root.step >= PanelChampionUnlock.Filling + index

                            Layout.fillWidth: true
                            spacing: Theme.gap

                            Label {
                                Layout.preferredWidth: 320
                                text: bar.modelData.title
                                color: Theme.textMuted
                            }
                            ProgressBar {
                                Layout.fillWidth: true
                                maximum: Math.max(1, bar.modelData.maximum)
                                value: bar.filled ? bar.modelData.maximum : 0
                                tone: Theme.amber

                                Behavior on value { NumberAnimation { duration: Theme.paced(1000) } }
                            }
                            // Counts up beside its bar.
                            Label {
                                property real count: bar.filled ? bar.modelData.maximum : 0

                                Layout.preferredWidth: 110
                                text: bar.filled ? root.model.CountText(bar.index, Math.round(count)) : ""
                                bold: true
                                centered: true

                                Behavior on count { NumberAnimation { duration: Theme.paced(1000) } }
                            }
                        }
                    }
                }
            }

            Item { Layout.fillHeight: true }
        }
    }
}
