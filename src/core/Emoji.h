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

} // namespace Emoji
