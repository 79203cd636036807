pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vuskhold.Ui

// One line of text. Report it to the model in `onTextEdited`.
T.TextField {
    id: root

    // InputFilter.Any, .Digits or .Name.
    property alias filter: cleaner.kind
    // Shows the length against `maximumLength`.
    property bool counted: false
    property string iconName
    property bool invalid: false

    implicitWidth: 560
    implicitHeight: Theme.touch
    leftPadding: counted ? 110 : 28
    rightPadding: iconName ? 88 : 28
    color: Theme.text
    selectionColor: Theme.goldDeep
    selectedTextColor: Theme.text
    font { family: Theme.family; pixelSize: Theme.fontBody + 2; weight: Font.Medium }
    // Digits and Latin text run left to right, so they start at the left (AlignRight, mirrored) and the free space
    // lies after them: a tap there puts the caret at their end, as in any field.
    horizontalAlignment: filter === InputFilter.Digits || Kit.RunsLeftToRight(text) ? TextInput.AlignRight
                                                                                  : TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    inputMethodHints: filter === InputFilter.Digits ? Qt.ImhDigitsOnly : Qt.ImhNone
    validator: InputFilter { id: cleaner }

    // The placeholder's width, as its label draws it.
    TextMetrics {
        id: hint

        font { family: Theme.family; pixelSize: Theme.fontBody; weight: Font.Medium }
        text: root.placeholderText
    }

    // An empty centred field shows its caret at the start of the placeholder rather than across it.
    cursorDelegate: Item {
        id: caret

        readonly property bool aside: root.length === 0 && root.preeditText === ""
                                      && root.horizontalAlignment === TextInput.AlignHCenter
                                      && root.placeholderText !== ""
        property bool lit: true

        width: 3
        height: root.cursorRectangle.height
        visible: root.cursorVisible

        onVisibleChanged: lit = true
        Connections {
            target: root
            function onCursorPositionChanged() { caret.lit = true }
        }

        Rectangle {
            x: caret.aside ? hint.advanceWidth / 2 + Theme.gapSmall : 0
            width: parent.width
            height: parent.height
            color: Theme.gold
            visible: caret.lit
        }

        Timer {
            interval: 500
            repeat: true
            running: caret.visible
            onTriggered: caret.lit = !caret.lit
        }
    }

    background: Card {
        sunken: true
        border.color: root.invalid ? Theme.danger : root.activeFocus ? Theme.gold : Theme.line

        Icon {
            anchors { left: parent.left; margins: 26; verticalCenter: parent.verticalCenter }
            name: root.iconName
            size: 42
            color: root.activeFocus ? Theme.gold : Theme.textFaint
        }

        Label {
            x: root.leftPadding
            // Clear of the caret, which stands at the start of an empty field.
            width: root.width - root.leftPadding - root.rightPadding
                   - (root.horizontalAlignment === TextInput.AlignLeft ? Theme.gapSmall : 0)
            y: root.topPadding
            height: parent.height - y
            visible: root.length === 0 && root.preeditText === ""
            text: root.placeholderText
            horizontalAlignment: root.horizontalAlignment === TextInput.AlignHCenter ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: root.verticalAlignment
            color: Theme.textFaint
        }

        // At the foot of a field of several lines, clear of the text that starts at its top.
        Label {
            readonly property bool wraps: root.wrapMode !== TextInput.NoWrap

            anchors { right: parent.right; margins: 24; verticalCenter: wraps ? undefined : parent.verticalCenter; bottom: wraps ? parent.bottom : undefined }
            visible: root.counted
            text: root.length + "/" + root.maximumLength
            size: Theme.fontSmall
            color: Theme.textMuted
        }
    }
}
