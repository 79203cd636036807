import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// Asks for one number: an emblem, a line of explanation and a large field that takes the keyboard when shown.
Item {
    id: root

    property alias iconName: emblem.iconName
    property alias hint: hint.markup
    property alias fieldName: field.objectName
    property alias placeholder: field.placeholderText
    property alias digits: field.maximumLength
    property alias readOnly: field.readOnly
    property string value

    signal edited(string value)
    signal accepted

    Layout.fillWidth: true
    Layout.fillHeight: true
    onVisibleChanged: if (visible) field.forceActiveFocus()

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.gapLarge

        Emblem { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; size: 190 }
        RichLabel { id: hint; width: parent.width; centered: true }

        Input {
            id: field

            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: 112
            topPadding: 12
            filter: InputFilter.Digits
            horizontalAlignment: TextInput.AlignHCenter
            font { pixelSize: Theme.fontTitle; weight: Font.Bold; letterSpacing: 8 }
            text: root.value
            onTextEdited: root.edited(text)
            onAccepted: root.accepted()
        }
    }
}
