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
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: 5

            ButtonBase {
                id: star

                required property int index
                readonly property bool lit: root.model.greeting || index < root.model.stars

                objectName: "rating.star" + index
                width: 124
                height: 124
                onClicked: root.model.SelectStar(index)

                Icon { name: "star"; size: star.width; color: Theme.line }

                Icon {
                    name: "star"
                    size: star.width
                    color: Theme.amber
                    scale: star.lit ? 1 : 0

                    Behavior on scale {
                        SequentialAnimation {
                            PauseAnimation { duration: Theme.paced(100 * (star.lit ? star.index : 4 - star.index)) }
                            NumberAnimation { duration: Theme.slow; easing.type: star.lit ? Easing.OutBack : Easing.InBack }
                        }
                    }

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
