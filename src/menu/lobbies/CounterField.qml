import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// A captioned number that is stepped or typed: "<objectName>.plus", ".minus" and ".input".
RowLayout {
    id: root

    required property CounterInput counter
    property string caption
    property string iconName

    spacing: Theme.gapSmall + 4
    opacity: enabled ? 1 : 0.45

    Icon { name: root.iconName; size: 44 }
    Label { Layout.fillWidth: true; text: root.caption; size: Theme.fontBody - 2; fontSizeMode: Text.HorizontalFit }

    Stepper {
        objectName: root.objectName
        implicitWidth: 290
        implicitHeight: 88
        onStepped: step => step > 0 ? root.counter.PlusAction() : root.counter.NegativeAction()

        TextInput {
            objectName: root.objectName + ".input"
            anchors { fill: parent; leftMargin: parent.height; rightMargin: parent.height }
            text: root.counter.text
            maximumLength: 4
            color: Theme.gold
            selectionColor: Theme.goldDeep
            font { family: Theme.family; pixelSize: Theme.fontLarge; weight: Font.ExtraBold }
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: root.counter.text = text
            onEditingFinished: root.counter.InputController()
        }
    }
}
