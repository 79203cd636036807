#pragma once

#include "core/Random.h"
#include "standin/Peer.h"
#include "standin/Site.h"
#include "wire/Message.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class Clock;

namespace Standin {

/// A game server for development and tests: in memory, and independent of the transport.
///
/// It knows only peers and handlers. What it answers comes from features: QObjects built from a `Server&`, which
/// register their hub methods with On() and are listed in Features.cpp.
class Server : public QObject
{
    Q_OBJECT

public:
    /// A WireError thrown by a handler ends that request only.
    using Handler = std::function<void(Peer& peer, const Message& request)>;
    enum class Access { SignedIn, Anyone };

    Server(Clock& time, quint32 seed);
    ~Server() override;

    Clock& clock;
    Random random;
    Site site;

    /// Replaces the method's handler, which is how a test scripts an answer.
    void On(const QString& method, Handler handler, Access access = Access::SignedIn);

    /// The same for a feature's member function: `server.On(u"JoinQueue"_s, this, &Queue::Join)`.
    template <typename Feature>
    void On(const QString& method, Feature* feature, void (Feature::*handler)(Peer&, const Message&),
            Access access = Access::SignedIn)
    {
        On(method, std::bind_front(handler, feature), access);
    }

    /// Builds `Feature(*this, arguments...)`. Features are destroyed in the reverse order.
    template <typename Feature, typename... Arguments>
    Feature& Install(Arguments&&... arguments)
    {
        auto feature = std::make_unique<Feature>(*this, std::forward<Arguments>(arguments)...);
        Feature& installed = *feature;
        m_features.push_back(std::move(feature));
        return installed;
    }

    /// A feature that has been installed.
    template <typename Feature>
    Feature& Get() const
    {
        for (const auto& feature : m_features) {
            if (auto* const found = dynamic_cast<Feature*>(feature.get()))
                return *found;
        }
        throw std::logic_error("The feature is not installed");
    }

    /// Every open connection, oldest first.
    QList<Peer*> Peers() const;
    /// The connection of the player with that tag; null while there is none.
    Peer* PeerOf(const QString& tag) const;

    /// Binds the account to the peer. An earlier connection of the account is told why, and closed.
    void SignIn(Peer& peer, Classes::User& user, const QString& deviceId);

    /// For transports: a client has connected, has sent a request, has gone.
    Peer& Accept();
    void Receive(Peer& peer, const QString& method, const QJsonArray& arguments);
    void Release(Peer& peer);

signals:
    /// Every request, before its handler runs.
    void requested(Standin::Peer& peer, const Message& request);
    /// An account has just been bound to a connection, before the client hears of it.
    void signedIn(Standin::Peer& peer);
    /// A signed-in player's connection has ended. `peer.User()` can still be read; PeerOf() no longer finds it.
    void left(Standin::Peer& peer);
    /// A line for the person who runs the server, such as a one-time code.
    void announced(const QString& line);

private:
    struct Route
    {
        Handler handler;
        Access access = Access::SignedIn;
    };

    void SignOut(Peer& peer);

    QList<Peer*> m_peers;
    QHash<QString, Route> m_routes;
    std::vector<std::unique_ptr<QObject>> m_features;
};

} // namespace Standin
