/*
 * Keeps the peers, the handlers by method name and the features, and brings each request to its
 * handler. A transport calls Accept(), then Receive() for each request and Release() at the end;
 * SignIn() ties an account to a peer in between. A closed peer stays in m_peers until its release,
 * which is why lookups test IsOpen().
 */
#include "standin/Server.h"

#include "core/Literals.h"
#include "wire/records/Account.h"

#include <QLoggingCategory>

namespace Standin {

namespace {

Q_LOGGING_CATEGORY(lcServer, "vuskhold.standin", QtInfoMsg)

} // namespace

Server::Server(Clock& time, quint32 seed)
    : clock(time)
    , random(seed)
{
}

Server::~Server()
{
    // A vector does not promise an order when it destroys its elements, so they are popped one by
    // one, while the server's other members still exist.
    while (!m_features.empty())
        m_features.pop_back();
}

void Server::On(const QString& method, Handler handler, Access access)
{
    m_routes.insert(method, {std::move(handler), access});
}

QList<Peer*> Server::Peers() const
{
    QList<Peer*> open = m_peers;
    open.removeIf([](const Peer* peer) { return !peer->IsOpen(); });
    return open;
}

Peer* Server::PeerOf(const QString& tag) const
{
    const auto found = std::ranges::find_if(
        m_peers, [&](const Peer* peer) { return peer->IsOpen() && peer->IsSignedIn() && peer->User().Tag == tag; });
    return found == m_peers.end() ? nullptr : *found;
}

void Server::SignIn(Peer& peer, Classes::User& user, const QString& deviceId)
{
    if (peer.m_user == &user)
        return;
    SignOut(peer);
    // The loop runs over a copy, since slots called from it could change m_peers.
    for (Peer* const earlier : QList<Peer*>(m_peers)) {
        if (earlier->m_user != &user)
            continue;
        // The reason must go out before Close(), after which Send() drops everything.
        earlier->Send(earlier->m_deviceId == deviceId ? u"duplicate_connection"_s : u"Odl"_s);
        earlier->Close();
        // Signing out now means that the later Release() does not emit left() a second time.
        SignOut(*earlier);
    }
    peer.m_user = &user;
    peer.m_deviceId = deviceId;
    emit signedIn(peer);
}

Peer& Server::Accept()
{
    return *m_peers.emplace_back(new Peer(this));
}

void Server::Receive(Peer& peer, const QString& method, const QJsonArray& arguments)
{
    if (!peer.IsOpen())
        return;
    const Message request(method, arguments, peer.Keys());
    emit requested(peer, request);

    // A copy, because a handler may replace itself.
    const Route route = m_routes.value(method);
    if (!route.handler) {
        qCDebug(lcServer) << "No answer for" << method;
    } else if (route.access == Access::SignedIn && !peer.IsSignedIn()) {
        qCInfo(lcServer) << "Refused before sign-in:" << method;
    } else {
        try {
            route.handler(peer, request);
        } catch (const WireError& error) {
            qCInfo(lcServer) << "Unreadable request" << method << error.what();
        }
    }
}

void Server::Release(Peer& peer)
{
    // Set directly instead of through Close(), because the connection is already gone and the
    // transport needs no closing() signal.
    peer.m_open = false;
    m_peers.removeOne(&peer);
    SignOut(peer);
    peer.deleteLater();
}

void Server::SignOut(Peer& peer)
{
    if (!peer.IsSignedIn())
        return;
    emit left(peer);
    peer.m_user = nullptr;
}

} // namespace Standin
