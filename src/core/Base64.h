#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Utility {

/// The bytes of standard, padded Base64, in which white space is ignored; nothing for any other text.
std::optional<QByteArray> FromBase64(const QString& base64);

/// Base64 of the UTF-8 text. An encoding, not a cipher.
QString EncryptBase64(const QString& plainText);
/// The reverse; a null text when the argument is not Base64.
QString DecryptBase64(const QString& base64);

} // namespace Utility
