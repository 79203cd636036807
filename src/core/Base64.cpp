#include "core/Base64.h"

namespace Utility {

std::optional<QByteArray> FromBase64(const QString& base64)
{
    QByteArray text = base64.toLatin1();
    text.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Qt would accept a text whose padding is missing, and so a truncated one.
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(std::move(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(result.decoded);
}

QString EncryptBase64(const QString& plainText)
{
    return QString::fromLatin1(plainText.toUtf8().toBase64());
}

QString DecryptBase64(const QString& base64)
{
    const auto bytes = FromBase64(base64);
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

} // namespace Utility
