pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

Popup {
    id: root

    required property SystemSettings model

    objectName: "systemSettings"
    manager: model
    title: "تنظیمات سیستم"
    tone: Theme.plum
    boxWidth: 1500

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap * 3
        rowSpacing: Theme.gapSmall

        // In the model's channel order: effects, champions, announcer, music.
        Repeater {
            model: [
                { name: "effects", channel: 0, text: "افکت‌ها", icon: "speaker", top: 10 },
                { name: "music", channel: 3, text: "موسیقی", icon: "musical-notes", top: 10 },
                { name: "champions", channel: 1, text: "صدای قهرمان‌ها", icon: "spy", top: 10 },
                { name: "announcer", channel: 2, text: "گوینده", icon: "megaphone", top: 12 }
            ]

            RowLayout {
                id: volume

                required property var modelData
                readonly property int level: root.model.levels[modelData.channel] ?? 0
                readonly property bool boosted: level > 10

                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Icon { name: volume.modelData.icon; size: 44; color: Theme.gold }
                Label { Layout.preferredWidth: 230; text: volume.modelData.text }
                Slider {
                    Layout.fillWidth: true
                    objectName: "systemSettings." + volume.modelData.name
                    from: 0
                    to: volume.modelData.top
                    stepSize: 1
                    value: volume.level
                    tone: volume.boosted ? "#ff6a00" : Theme.amber
                    onMoved: root.model.Move(volume.modelData.channel, value)
                }
                Label {
                    Layout.preferredWidth: 56
                    centered: true
                    bold: true
                    text: volume.level
                    color: volume.boosted ? "#ff6a00" : volume.level > 0 ? "#fab037" : "#76617d"
                }
            }
        }

        Switch {
            Layout.fillWidth: true
            objectName: "systemSettings.notifications"
            text: "اعلان‌ها"
            checked: root.model.notifications
            onClicked: root.model.SetNotifications(!root.model.notifications)
        }
        Switch {
            Layout.fillWidth: true
            objectName: "systemSettings.vibration"
            text: "لرزش"
            checked: root.model.vibration
            onClicked: root.model.SetVibration(!root.model.vibration)
        }
    }

    Label { text: "کیفیت تصویر"; color: Theme.textMuted }
    RadioGroup {
        Layout.fillWidth: true
        objectName: "systemSettings.quality"
        columns: titles.length
        titles: ["کم", "متوسط", "زیاد", "زیاد با سایه"]
        current: root.model.qualityIndex
        onPicked: index => root.model.PickQualityAt(index)
    }

    Label { text: "نرخ فریم"; color: Theme.textMuted }
    RadioGroup {
        Layout.fillWidth: true
        objectName: "systemSettings.frameRate"
        columns: titles.length
        titles: root.model.frameRateTitles
        current: root.model.frameRateIndex
        onPicked: index => root.model.PickFrameRateAt(index)
    }
}
