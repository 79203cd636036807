import QtQuick
import Vuskhold.Ui

// A heading in gold.
Label {
    size: Theme.fontTitle
    centered: true
    color: Theme.gold
    font.weight: Font.Black
}
