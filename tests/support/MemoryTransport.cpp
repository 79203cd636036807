#include "support/MemoryTransport.h"

#include "core/Literals.h"

#include <QCoreApplication>

namespace {

QList<MemoryHub*> liveHubs;

} // namespace

Task<HttpResponse> MemoryHttp::Fetch(HttpRequest request)
{
    HttpResponse response;
    if (!reachable) {
        response.error = u"ConnectionRefusedError"_s;
        co_return response;
    }
    const Standin::WebAnswer answer = m_server.site.Get(request.url.path());
    response.status = answer.status;
    response.body = answer.body;
    if (request.onProgress && response.IsSuccess())
        request.onProgress(response.body.size(), response.body.size());
    co_return Delivered(request, response);
}

MemoryHub::MemoryHub(Standin::Server& server)
    : m_server(server)
{
    liveHubs.append(this);
}

MemoryHub::~MemoryHub()
{
    liveHubs.removeOne(this);
    if (m_peer) {
        m_peer->disconnect(this);
        m_server.Release(*m_peer);
    }
}

void MemoryHub::Open(const QUrl&, const QUrl&)
{
    // Drops what an earlier connection had yet to deliver, so that the client hears nothing of it
    // after the new one opens.
    Close();
    m_peer = &m_server.Accept();
    connect(m_peer, &Standin::Peer::sent, this, [this](const QString& target, const QJsonArray& arguments) {
        m_toClient.Post([this, target, arguments] { emit message(target, arguments); });
    });
    connect(m_peer, &Standin::Peer::closing, this, &MemoryHub::End);
    m_toClient.Post([this] { emit redirected(); });
    m_toClient.Post([this] { emit connected(); });
}

void MemoryHub::Close()
{
    m_toClient.Clear();
    Detach();
}

void MemoryHub::Send(const QString& target, const QJsonArray& arguments)
{
    // The peer is captured because m_peer may be null or another one by the time the message is
    // delivered.
    if (m_peer)
        m_toServer.Post([this, peer = m_peer, target, arguments] { m_server.Receive(*peer, target, arguments); });
}

void MemoryHub::Settle()
{
    const auto isBusy = [](const MemoryHub* hub) { return !hub->m_toServer.IsEmpty() || !hub->m_toClient.IsEmpty(); };
    do {
        // Delivering a message may queue others, also on another hub, hence the loop over all of
        // them.
        QCoreApplication::sendPostedEvents();
    } while (std::ranges::any_of(liveHubs, isBusy));
}

void MemoryHub::End(const QString& error)
{
    if (!m_peer)
        return;
    // Unlike Close(), this leaves m_toClient filled, so messages already queued arrive before the
    // end is reported.
    Detach();
    m_toClient.Post([this, error] {
        if (error.isEmpty())
            emit closed();
        else
            emit failed(error);
    });
}

void MemoryHub::Detach()
{
    if (Standin::Peer* const peer = std::exchange(m_peer, nullptr)) {
        peer->disconnect(this);
        // The release queues behind messages already sent, so they still reach the peer.
        m_toServer.Post([this, peer] { m_server.Release(*peer); });
    }
}
