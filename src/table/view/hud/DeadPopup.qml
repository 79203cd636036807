import QtQuick
import QtQuick.Layouts
import Vuskhold.Table
import Vuskhold.Ui

// Asks a player who has died whether to stay and watch. It stands at once, and goes with a backswing: slowly for one
// who stays, quickly for one who leaves. The end of the game fades it where it stands, with the rest of the table.
Item {
    id: root

    required property DeathView model
    readonly property bool shown: model.popupShown
    readonly property bool counted: shown || (box.scale > 0 && opacity > 0)

    objectName: "deadPopup"
    anchors.fill: parent
    visible: counted

    // Toasts keep clear of it while it stands, as of any popup.
    onCountedChanged: Kit.popupsUp += counted ? 1 : -1
    onShownChanged: {
        if (shown) {
            going.stop()
            fading.stop()
            box.scale = 1
            opacity = 1
        } else if (model.fading) {
            fading.restart()
        } else {
            going.duration = Theme.paced(model.leaving ? 500 : 1000)
            going.restart()
        }
    }
    Component.onCompleted: {
        box.scale = shown ? 1 : 0
        if (counted)
            Kit.popupsUp += 1
    }
    Component.onDestruction: if (counted) Kit.popupsUp -= 1

    NumberAnimation { id: going; target: box; property: "scale"; to: 0; easing.type: Easing.InBack }
    NumberAnimation { id: fading; target: root; property: "opacity"; to: 0; duration: Theme.slow }

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: Math.max(0, Math.min(1, box.scale))

        InputShield {}
    }

    Frame {
        id: box

        anchors { centerIn: parent; verticalCenterOffset: 18 }
        width: 1000
        height: body.implicitHeight + body.anchors.topMargin + body.anchors.margins
        scale: 0

        InputShield {}

        ColumnLayout {
            id: body

            anchors { fill: parent; margins: 52; topMargin: 84 }
            spacing: Theme.gap
            enabled: root.shown

            Emblem {
                Layout.alignment: Qt.AlignHCenter
                iconName: "death-skull"
                tone: Theme.grey
                size: 190
            }

            Label {
                Layout.fillWidth: true
                text: "می‌تونی بمونی و ادامه بازی رو تماشا کنی، یا میز رو ترک کنی."
                centered: true
                wrapMode: Text.Wrap
            }

            Divider { Layout.fillWidth: true }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapLarge

                Button {
                    objectName: "deadPopup.watch"
                    Layout.preferredWidth: 380
                    text: "تماشای بازی"
                    iconName: "eye"
                    onClicked: root.model.AcceptWatchingContinueGame()
                }

                Button {
                    objectName: "deadPopup.exit"
                    Layout.preferredWidth: 380
                    text: "ترک میز"
                    iconName: "exit-door"
                    tone: Theme.red
                    onClicked: root.model.ExitGameLikeLoser()
                }
            }
        }

        Ribbon {
            objectName: "deadPopup.title"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: "از بازی خارج شدی"
        }
    }
}
