pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property RatingController model

    objectName: "rating"
    manager: model
    title: "به ما امتیاز دهید"
    tone: Theme.purple
    boxWidth: 1040

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 200
        implicitHeight: 200
        address: "Logo"

        Rays { anchors.centerIn: parent; z: -1; width: 380; height: 380 }
    }

    Label {
        Layout.fillWidth: true
        text: "دو برد پشت سر هم! اگر از بازی لذت می‌برید، با امتیازتان از ما حمایت کنید."
        wrapMode: Text.Wrap
        centered: true
    }

    Row {
        id: stars

        readonly property int greeting: root.model.greeting

        Layout.alignment: Qt.AlignHCenter
        // Breathes out and in once while the stars greet.
        spacing: greeting === RatingController.Widening ? 25 : 20

        Behavior on spacing {
            id: breathing

            NumberAnimation {
                duration: Theme.paced(breathing.targetValue > 20 ? 1000 : 800)
                easing.type: breathing.targetValue > 20 ? Easing.OutBack : Easing.InBack
            }
        }

        Repeater {
            model: 5

            ButtonBase {
                id: star

                required property int index
                readonly property bool greeted: stars.greeting === RatingController.Growing
                                                || stars.greeting === RatingController.Widening
                readonly property bool lit: index < root.model.stars

                objectName: "rating.star" + index
                width: 124
                height: 124
                onClicked: root.model.SelectStar(index)

                Icon { name: "star"; size: star.width; color: Theme.line }

                Icon {
                    id: shine

                    name: "star"
                    size: star.width
                    color: Theme.amber
                    scale: 0

                    // Each way has its own pause and ease, picked by where the star comes from and goes.
                    states: [
                        State { name: "greeted"; when: star.greeted; PropertyChanges { shine.scale: 1.2 } },
                        State { name: "lit"; when: star.lit; PropertyChanges { shine.scale: 1 } }
                    ]
                    transitions: [
                        Transition {
                            to: "greeted"

                            SequentialAnimation {
                                PauseAnimation { duration: Theme.paced(200 * star.index) }
                                NumberAnimation { property: "scale"; duration: Theme.paced(1000); easing.type: Easing.OutBack }
                            }
                        },
                        Transition {
                            to: "lit"

                            SequentialAnimation {
                                PauseAnimation { duration: Theme.paced(100 * star.index) }
                                NumberAnimation { property: "scale"; duration: Theme.slow; easing.type: Easing.OutBack }
                            }
                        },
                        Transition {
                            from: "greeted"
                            to: ""

                            NumberAnimation { property: "scale"; duration: Theme.paced(1000); easing.type: Easing.InBack }
                        },
                        Transition {
                            from: "lit"
                            to: ""

                            // The highest goes out first.
                            SequentialAnimation {
                                PauseAnimation { duration: Theme.paced(100 * (4 - star.index)) }
                                NumberAnimation { property: "scale"; duration: Theme.slow; easing.type: Easing.InBack }
                            }
                        }
                    ]

                    Glow { anchors { fill: parent; margins: -40 } z: -1; opacity: 0.5 }
                }
            }
        }
    }

    Divider { Layout.fillWidth: true }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "rating.submit"; width: 380; text: "ثبت امتیاز"; onClicked: root.model.SubmitRating() }

        Button {
            objectName: "rating.later"
            width: 380
            text: "بعداً یادآوری شود"
            tone: Theme.plum
            onClicked: root.model.RememberLater()
        }
    }
}
