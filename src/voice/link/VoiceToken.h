#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Voice {

/// Who may vouch for a participant, for which service, and with which secret.
struct TokenIssuer
{
    QString name;
    QString domain;
    QByteArray key;

    /// A JSON Web Token (HS256) for this player, good for a few minutes from `now`.
    QString Sign(const QString& playerId, const QString& tag, const QDateTime& now) const;
    /// The tag in a token that this issuer signed and that has not expired.
    std::optional<QString> Verify(const QString& token, const QDateTime& now) const;
};

} // namespace Voice
