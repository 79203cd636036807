#pragma once

#include <QString>

/// The emoji sheet of the chat: "#n" in a message is its n-th entry. The order travels between players, so
/// entries are only ever added at the end.
namespace Emoji {

int Count();
/// Empty outside the sheet.
QString At(int index);
/// The text with each "#n" inside the sheet turned into its emoji; other codes stay as they are.
QString Expand(const QString& text);
/// The other way: each emoji of the sheet back into its code. A digit right after one is kept apart by a space,
/// or it would be read as part of the code and turn into another emoji.
QString Collapse(const QString& text);

/// Whether a code point is drawn in colour from the emoji font: a pictograph, a half of a flag or a skin tone.
bool IsPictograph(char32_t point);
/// Whether a character, one grapheme cluster, is drawn in colour from the emoji font and one picture can stand for
/// it: a pictograph, a flag, a keycap or a sequence of them. Such a glyph is costly to lay out, so a rich label shows
/// a picture of it instead.
bool IsColored(QStringView cluster);
/// Could hold a colour emoji: a pair of surrogates, a symbol of the blocks that have pictographs, a selector or a
/// keycap. Text without any is not searched for them.
bool MayHold(QStringView text);
/// Longer sequences than any emoji are not one: each of their pictographs is drawn on its own.
constexpr qsizetype kLongestSequence = 16;

/// The text up to its `most`-th colour emoji, and "…" after it when more follow: a label pays for each. Every
/// pictograph counts, those inside a sequence too.
QString AtMost(const QString& text, int most);
/// The most colour emoji that a plain label of outside text lays out, as glyphs of the emoji font.
constexpr int kMostInALabel = 8;

/// The address of the picture of such a character, with `blank` for a picture of nothing in its place.
QString PictureAddress(QStringView cluster, bool blank = false);
/// The character of a picture's id, the address less "image://emoji/"; nothing for the blank or any other.
QString FromPictureId(QStringView id);

} // namespace Emoji
