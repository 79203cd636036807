#pragma once

#include <QString>

/// What players may type into the chat, an alliance's notice, a letter, a name or a tag.
namespace TextCleaner {

enum class Variant {
    /// As it is typed: no joiners, controls, line breaks, symbols, marks or tags; only Latin, Persian and Arabic
    /// letters, digits, spaces and punctuation. Notices and letters are cleaned the same way.
    Typing,
    /// What is sent: the typing rule, and a run of three or more equal characters kept as two and runs of spaces
    /// as one. Emoji codes ("#111") are left whole.
    Sending,
    /// Names and tags: Latin letters and digits only.
    Name,
};

QString Clean(const QString& text, Variant variant);

} // namespace TextCleaner
