#pragma once

#include "wire/Json.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace Utility {

/// The key set under which a hub argument travels.
enum class Sm { System = 0, GameRoom = 1, Personal = 2 };

} // namespace Utility

/// The three key sets of a connection, and the payload cipher over them. They live in memory only.
/// Keys are checked when used: every cipher call throws WireError for a missing or bad key, as for bad data.
class KeySets
{
public:
    /// The Base64 key or IV inside a handshake argument. Throws WireError.
    static QString FromHandshake(const QString& argument);

    /// Takes Base64. Starts a new connection's keys: the System set is unusable until it is set again.
    void SetPersonal(const QString& key, const QString& iv);
    /// Takes the texts as the server sends them: Base64, enciphered under the Personal set.
    void SetSystem(const QString& encipheredKey, const QString& encipheredIv);
    /// Takes Base64. The pair outlives a reconnect.
    void SetGameRoom(const QString& key, const QString& iv);

    /// Base64 of the enciphered UTF-8 text.
    QString Encrypt(const QString& data, Utility::Sm mode) const;

    /// The plain text or, for any other T, that text read as JSON.
    template <typename T = QString>
    T Decrypt(const QString& data, Utility::Sm mode) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return QString::fromUtf8(DecryptUtf8(data, mode));
        else
            return Json::Read<T>(DecryptUtf8(data, mode));
    }

private:
    struct Pair
    {
        QString key;
        QString iv;
    };

    /// A pair as it is held, with its bytes decoded once: every item of a payload is deciphered with them.
    struct HeldPair
    {
        HeldPair() = default;
        HeldPair(QString key, QString iv);

        QString key;
        QString iv;
        std::optional<QByteArray> keyBytes;
        std::optional<QByteArray> ivBytes;
    };

    struct Bytes
    {
        QByteArray key;
        QByteArray iv;
    };

    Bytes CipherBytes(Utility::Sm mode) const;
    QByteArray DecryptUtf8(const QString& data, Utility::Sm mode) const;

    Pair m_system;
    HeldPair m_gameRoom;
    HeldPair m_personal;
};
