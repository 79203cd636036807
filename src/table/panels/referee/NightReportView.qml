import QtQuick
import QtQuick.Templates as T
import Vuskhold.Table
import Vuskhold.Ui

// A sheet on the felt that grows with the night's events, and keeps the latest in sight.
Item {
    id: root

    required property RefereeAnePanelCtr model

    Pop {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        objectName: "nightReport"
        width: 760
        height: Math.max(170, Math.min(420, report.height + 96))
        shown: root.model.open

        Behavior on height { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

        Frame { anchors.fill: parent; tone: Qt.tint(Theme.surface, Theme.alpha(Theme.blue, 0.35)) }

        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            scale: 0.8
            text: "گزارش شب"
            tone: Theme.blue
        }

        Icon {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 56 }
            name: "moon"
            size: 110
            color: Theme.moon
            opacity: 0.18
        }

        Flickable {
            id: scroller

            anchors { fill: parent; margins: 60; topMargin: 56; bottomMargin: Theme.gapLarge }
            contentHeight: report.height
            contentY: Math.max(0, contentHeight - height)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollBar {}

            Label { id: report; width: scroller.width; text: Kit.Bounded(root.model.message); size: Theme.fontSmall + 2; wrapMode: Text.Wrap }
        }
    }
}
