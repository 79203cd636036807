#pragma once

#include "standin/Secrets.h"
#include "wire/KeySets.h"

#include <QJsonArray>
#include <QObject>

#include <type_traits>

namespace Classes {
struct User;
}

namespace Standin {

/// An argument before it is enciphered: a text as it is, a flag as "True" or "False", anything else as JSON.
template <typename T>
QString PlainText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::is_convertible_v<T, QString>)
        return value;
    else
        return Json::Write(value);
}

/// One connected client, whatever carries its messages. It goes away with its connection: across a wait, keep the
/// player's tag and ask Server::PeerOf() again.
///
///     peer.Send(u"ResultLeaveQueue"_s, {peer.Personal(u"Successful"_s)});
class Peer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The signed-in account. Handlers that did not ask for Access::Anyone can rely on it.
    Classes::User& User() const;
    bool IsSignedIn() const { return m_user != nullptr; }
    bool IsOpen() const { return m_open; }

    void Send(const QString& target, const QJsonArray& arguments = {});
    /// Ends the connection behind the messages already sent; an `error` makes it a failure for the client.
    void Close(const QString& error = {});

    template <typename T>
    QString Personal(const T& value) const
    {
        return m_keys.Encrypt(PlainText(value), Utility::Sm::Personal);
    }

    template <typename T>
    QString System(const T& value) const
    {
        return m_keys.Encrypt(PlainText(value), Utility::Sm::System);
    }

    template <typename T>
    QString GameRoom(const T& value) const
    {
        return m_keys.Encrypt(PlainText(value), Utility::Sm::GameRoom);
    }

    /// These only change what this end uses; telling the client is the caller's business.
    void UseKeys(const KeyPair& personal, const KeyPair& system);
    void UseGameRoomKeys(const KeyPair& keys) { m_keys.SetGameRoom(keys.key, keys.iv); }
    const KeySets& Keys() const { return m_keys; }

signals:
    /// For the transport, which carries the message to the client.
    void sent(const QString& target, const QJsonArray& arguments);
    /// For the transport, which ends the connection and calls Server::Release() on a later turn.
    void closing(const QString& error);

private:
    friend class Server;

    KeySets m_keys;
    Classes::User* m_user = nullptr;
    QString m_deviceId;
    bool m_open = true;
};

} // namespace Standin
