pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Menu
import Vuskhold.Ui

// A frame collection: every frame of the catalogue, the chosen one previewed on the player, and what it costs.
Item {
    id: root

    required property FrameCollection collection
    required property string prefix

    Connections {
        target: root.collection
        function onReady() { listEntrance.restart() }
        function onPreviewLeaving() {
            arrival.stop()
            departure.restart()
        }
        function onPreviewEntering() {
            departure.stop()
            arrival.restart()
        }
    }

    SequentialAnimation {
        id: listEntrance

        PropertyAction { target: grid; property: "opacity"; value: 0 }
        NumberAnimation { target: grid; property: "opacity"; to: 1; duration: Theme.paced(1000) }
    }

    // The avatar shrinks to half, the bubble fades.
    ParallelAnimation {
        id: departure

        NumberAnimation {
            target: preview
            property: "scale"
            to: root.collection.chat ? 1 : 0.5
            duration: Theme.paced(500)
        }
        NumberAnimation {
            target: preview
            property: "opacity"
            to: root.collection.chat ? 0 : 1
            duration: Theme.paced(500)
        }
    }

    SequentialAnimation {
        id: arrival

        PropertyAction { target: preview; property: "scale"; value: preview.rest }
        PropertyAction { target: preview; property: "opacity"; value: 1 }
        PropertyAction { target: lift; property: "y"; value: root.collection.chat ? 200 : 326 }
        NumberAnimation {
            target: lift
            property: "y"
            to: 0
            duration: Theme.paced(300)
            easing.type: Easing.OutBack
        }
        ScriptAction { script: stars.play() }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapLarge

        GridPane {
            id: grid

            objectName: root.prefix + ".list"
            opacity: root.collection.loading ? 0 : 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            loading: root.collection.loading
            emptyText: "قابی برای نمایش نیست"
            emptyIcon: "spell-book"
            model: root.collection.items
            cellWidth: 230
            cellHeight: 250

            delegate: ButtonBase {
                id: item

                required property var modelData

                objectName: root.prefix + "." + modelData.name
                width: grid.cellWidth
                height: grid.cellHeight
                onClicked: root.collection.Select(item.modelData.name)

                contentItem: Item {
                    Card {
                        anchors { fill: parent; margins: 8 }
                        sunken: item.modelData.name !== root.collection.preview
                        highlighted: item.modelData.name === root.collection.preview
                    }
                    Picture {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                        width: 150
                        height: 150
                        source: root.collection.chat ? Art.ChatFrame(item.modelData.name) : Art.Frame(item.modelData.name)
                    }
                    Label {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                        text: item.modelData.showName
                        size: Theme.fontSmall
                        bold: item.modelData.active
                        color: item.modelData.active ? Theme.gold : Theme.text
                    }
                    Icon {
                        anchors { right: parent.right; top: parent.top; margins: 20 }
                        visible: item.modelData.owned
                        name: item.modelData.active ? "check" : "checked-shield"
                        size: 38
                        color: item.modelData.active ? Theme.success : Theme.textMuted
                    }
                }
            }
        }

        Card {
            Layout.preferredWidth: 760
            Layout.fillHeight: true
            tone: Theme.surface

            // The preview: the player in the frame, or a message of his in the bubble. A new one rises from below
            // the stage and sparkles once it stands.
            Item {
                id: stage

                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
                height: 380
                clip: true

                Item {
                    id: preview

                    // The avatar stands a little larger than its tile; the bubble at its own size.
                    readonly property real rest: root.collection.chat ? 1 : 1.1

                    objectName: root.prefix + ".stage"
                    anchors.fill: parent
                    scale: rest
                    transform: Translate { id: lift }

                    Avatar {
                        objectName: root.prefix + ".preview"
                        visible: !root.collection.chat
                        anchors.centerIn: parent
                        picture: root.collection.picture
                        frame: root.collection.preview
                        size: 330
                    }

                    Row {
                        visible: root.collection.chat
                        anchors.centerIn: parent
                        spacing: Theme.gap

                        Avatar {
                            anchors.top: parent.top
                            picture: root.collection.picture
                            frame: root.collection.avatarFrame
                            size: 150
                        }
                        Item {
                            width: 460
                            height: 230

                            // The rim's tail points to the avatar, at the start of the line.
                            BorderImage {
                                objectName: root.prefix + ".preview"
                                anchors.fill: parent
                                source: Art.ChatFrame(root.collection.preview)
                                border { left: 64; right: 64; top: 64; bottom: 64 }
                                transform: Scale { xScale: -1; origin.x: 230 }
                            }
                            Column {
                                anchors { fill: parent; margins: 44 }
                                spacing: 8
                                Label {
                                    text: root.collection.userName
                                    size: Theme.fontSmall
                                    bold: true
                                    color: Theme.gold
                                }
                                Label {
                                    text: "سلام... وقت بخیر"
                                    size: Theme.fontBody
                                }
                            }
                        }
                    }
                }

                Sparkles {
                    id: stars

                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    reach: 260
                }

                Spinner {
                    anchors.centerIn: parent
                    visible: !root.collection.infoShown && !root.collection.loading
                }
            }

            ColumnLayout {
                anchors { left: parent.left; right: parent.right; top: stage.bottom; bottom: parent.bottom; margins: Theme.gap }
                spacing: Theme.gapSmall
                visible: root.collection.infoShown
                opacity: visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Theme.normal } }

                Title {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.collection.title
                }
                RichLabel {
                    objectName: root.prefix + ".time"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.collection.timeShown
                    markup: root.collection.timeText
                    color: Theme.textMuted
                }
                RadioGroup {
                    objectName: root.prefix + ".durations"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.collection.durationsShown
                    titles: root.collection.durations
                    current: root.collection.duration
                    onPicked: index => root.collection.PickDuration(index)
                }
                Item { Layout.fillHeight: true }
                BuyButton {
                    objectName: root.prefix + ".buy"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.minimumWidth: 420
                    model: root.collection.button
                }
            }
        }
    }
}
