pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// What an officer may do to one member.
Popup {
    id: root

    required property MemberActions model

    readonly property var captions: ({ "profile": "مشاهده پروفایل", "promote": "ارتقای رتبه", "demote": "کاهش رتبه", "kick": "اخراج از اتحاد" })
    readonly property var glyphs: ({ "profile": "user", "promote": "up", "demote": "down", "kick": "exit-door" })

    objectName: "memberActions"
    manager: model
    title: root.model.name
    tone: Theme.blue
    boxWidth: 760

    Repeater {
        model: root.model.actions

        Button {
            required property string modelData

            Layout.fillWidth: true
            objectName: "memberActions." + modelData
            text: root.captions[modelData] ?? ""
            iconName: root.glyphs[modelData] ?? "dots"
            tone: modelData === "kick" ? Theme.red : modelData === "profile" ? Theme.plum : Theme.amber
            interactable: !root.model.busy
            onClicked: root.model.Act(modelData)
        }
    }
}
