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

        // The hero fades in, and then his speech bubble springs open.
        Picture {
            id: hero

            Layout.preferredWidth: 340
            Layout.preferredHeight: 400
            objectName: "createOrJoin.hero"
            address: "HalfBody/Carlo_Matrix"
            fillMode: Image.PreserveAspectFit
            opacity: 0
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapLarge

            Card {
                id: bubble

                Layout.fillWidth: true
                implicitHeight: gift.implicitHeight + 2 * Theme.gap
                objectName: "createOrJoin.gift"
                scale: 0
                transformOrigin: Item.Right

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

    SequentialAnimation {
        running: true

        NumberAnimation { target: hero; property: "opacity"; to: 1; duration: Theme.paced(500) }
        NumberAnimation {
            target: bubble
            property: "scale"
            to: 1
            duration: Theme.paced(500)
            easing.type: Easing.OutBack
        }
    }
}
