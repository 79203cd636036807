#include "core/Base64.h"

namespace Utility {

namespace {

std::optional<QByteArray> Decode(QByteArray text)
{
    // Qt would accept a text whose padding is missing, and so a truncated one.
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(std::move(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(result.decoded);
}

} // namespace

std::optional<QByteArray> FromBase64(const QString& base64)
{
    // Every hub argument passes through here, and hardly any has white space to look for.
    if (auto bytes = Decode(base64.toLatin1()))
        return bytes;
    return Decode(base64.toLatin1().simplified().replace(" ", ""));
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
