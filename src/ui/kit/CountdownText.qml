import QtQuick
import Vuskhold.Ui

// The time that a model says is left.
Label {
    property int seconds
    property bool withHours: false
    // At or below this many seconds the text turns red.
    property int urgentAt: -1

    text: Kit.TimeText(seconds, withHours)
    color: seconds <= urgentAt ? Theme.danger : Theme.gold
    bold: true
    centered: true
}
