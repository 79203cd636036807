pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// A letter to every member of the alliance.
Popup {
    id: root

    required property AllianceLetter model

    objectName: "allianceLetter"
    manager: model
    title: "نامه به اعضای اتحاد"
    tone: Theme.blue
    boxWidth: 1300

    Input {
        Layout.fillWidth: true
        objectName: "allianceLetter.subject"
        implicitHeight: 88
        text: root.model.title.text
        placeholderText: "عنوان نامه"
        maximumLength: root.model.title.maximum
        counted: true
        onTextEdited: root.model.title.text = text
    }
    Input {
        Layout.fillWidth: true
        Layout.preferredHeight: 300
        objectName: "allianceLetter.text"
        leftPadding: 150
        text: root.model.text.text
        placeholderText: "متن نامه"
        maximumLength: root.model.text.maximum
        counted: true
        wrapMode: TextInput.Wrap
        verticalAlignment: TextInput.AlignTop
        topPadding: Theme.gapSmall
        onTextEdited: root.model.text.text = text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Switch {
            objectName: "allianceLetter.notify"
            text: "ارسال اعلان به گوشی اعضا"
            checked: root.model.notify
            onClicked: root.model.ToggleNotify()
        }
        Row {
            objectName: "allianceLetter.price"
            spacing: 6
            visible: root.model.price > 0

            CurrencyIcon { size: 44; currency: root.model.currency }
            Label { text: root.model.price; bold: true; color: root.model.gems ? "#52D3FF" : "#FFDD52" }
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "allianceLetter.send"
            implicitWidth: 360
            text: "ارسال نامه"
            iconName: "send"
            interactable: !root.model.busy
            onClicked: root.model.Send()
        }
    }
}
