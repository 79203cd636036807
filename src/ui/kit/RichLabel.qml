import QtQuick
import Vuskhold.Ui

// Shows a Markup: a model's property, `Kit.Tags(ours)` or `Kit.Plain(text)`.
// Give it a width, or `wrapMode: Text.NoWrap`: without either it wraps at the width of its first text.
Label {
    property var markup: Kit.Plain("")
    // The share of the characters that shows.
    property real progress: 1
    readonly property int typed: Math.ceil(progress * markup.length)

    // The leading mark keeps the paragraph right to left whatever it starts with; but Qt places the pictures of emoji
    // on a line that reads from the right off their places, so emoji alone read from the left.
    text: (markup.picturesAlone ? "" : "\u200f") + markup.Typed(typed, size)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    elide: Text.ElideNone
}
