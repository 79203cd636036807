import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property WaitingMatchController model

    objectName: "search"
    manager: model
    title: "جستجوگر بازی امتیازی"
    iconName: "revolver"
    tint: Theme.velvet

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 420

            Rays { anchors.centerIn: parent; width: 820; height: 820; opacity: 0.25 }
            Emblem { anchors.centerIn: parent; iconName: "magnifying-glass"; tone: Theme.red; size: 320 }
        }

        Title { anchors.horizontalCenter: parent.horizontalCenter; text: "در جستجوی اتاقی دیگر" }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "اتاق قبلی تکمیل نشد؛ به محض پیدا شدن بازیکنان وارد اتاق تازه می‌شوید"
            color: Theme.textMuted
        }

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 96 }
    }
}
