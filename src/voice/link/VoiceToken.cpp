/*
 * Issues and checks signed tokens in the compact JWT form: header, claims and signature, each in
 * base64url, joined by dots. Sign and Verify compute the signature through the same helper and
 * over the same text, the first two segments with their dot. Verify compares the signature before
 * it reads the claims.
 */
#include "voice/link/VoiceToken.h"

#include "core/Literals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

#include <openssl/crypto.h>

namespace Voice {

namespace {

/// Long enough for a phone whose clock is a little slow.
constexpr qint64 kLifetimeSeconds = 10 * 60;
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray Segment(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(kBase64Url);
}

QByteArray Signature(const QByteArray& text, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toBase64(kBase64Url);
}

} // namespace

QString TokenIssuer::Sign(const QString& playerId, const QString& tag, const QDateTime& now) const
{
    const QJsonObject header{{u"alg"_s, u"HS256"_s}, {u"typ"_s, u"JWT"_s}};
    const QJsonObject claims{{u"iss"_s, name},
                             {u"aud"_s, domain},
                             {u"sub"_s, playerId},
                             {u"name"_s, tag},
                             {u"exp"_s, now.toSecsSinceEpoch() + kLifetimeSeconds}};
    const QByteArray text = Segment(header) + '.' + Segment(claims);
    return QString::fromLatin1(text + '.' + Signature(text, key));
}

std::optional<QString> TokenIssuer::Verify(const QString& token, const QDateTime& now) const
{
    const QByteArrayList segments = token.toLatin1().split('.');
    // The indexing below needs exactly three segments. An empty key verifies nothing.
    if (key.isEmpty() || segments.size() != 3)
        return std::nullopt;

    // The header is not consulted: a token does not get to choose how it is checked.
    const QByteArray expected = Signature(segments[0] + '.' + segments[1], key);
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must match first.
    // Its time does not depend on where the bytes differ.
    if (segments[2].size() != expected.size() ||
        CRYPTO_memcmp(segments[2].constData(), expected.constData(), expected.size()) != 0)
        return std::nullopt;

    // Claims that are not a JSON object become an empty object, whose missing name is refused
    // below.
    const QJsonObject claims = QJsonDocument::fromJson(QByteArray::fromBase64(segments[1], kBase64Url)).object();
    const QString tag = claims[u"name"].toString();
    // A missing expiry reads as 0. A token signed at second 1000 expires at 1600: it passes at
    // 1599 and is refused at 1600.
    if (claims[u"iss"] != name || claims[u"aud"] != domain || tag.isEmpty() ||
        claims[u"exp"].toInteger() <= now.toSecsSinceEpoch())
        return std::nullopt;
    return tag;
}

} // namespace Voice
