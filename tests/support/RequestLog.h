#pragma once

#include "standin/Server.h"

#include <deque>

/// Remembers the requests that a stand-in receives, each readable with the keys of its moment.
class RequestLog : public QObject
{
public:
    explicit RequestLog(Standin::Server& server)
    {
        connect(&server, &Standin::Server::requested, this, [this](Standin::Peer& peer, const Message& request) {
            QJsonArray arguments;
            for (int index = 0; index < request.Count(); ++index)
                arguments.append(request.Raw(index));
            m_requests.append(Message(request.Target(), arguments, m_keys.emplace_back(peer.Keys())));
        });
    }

    /// The requests for `method`, oldest first.
    QList<Message> Of(const QString& method) const
    {
        QList<Message> found = m_requests;
        found.removeIf([&](const Message& request) { return request.Target() != method; });
        return found;
    }

    void Clear() { m_requests.clear(); }

private:
    std::deque<KeySets> m_keys;
    QList<Message> m_requests;
};
