/*
 * Carries the server's peers over HTTP and WebSocket. A client takes three steps: a POST to a
 * negotiate path under the hub yields the game address and an access token, a POST to the game's
 * own negotiate path trades that for a connection token, and the WebSocket request presents both.
 * The two token containers hold what has been handed out but not yet used, and each step removes
 * what it accepts. An upgraded socket then gets a HubSession, and other GET requests are answered
 * by the site.
 */
#include "standin/SocketFront.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/web/HubSession.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>

namespace Standin {

namespace {

const QString kGamePath = u"/game"_s;

WebAnswer JsonAnswer(const QJsonObject& body)
{
    return {200, "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

QString AccessTokenOf(const WebRequest& request)
{
    // Splitting a missing header still gives one empty word, so first() is valid; "Bearer abc"
    // gives "abc", and any other scheme gives an empty string.
    const QByteArrayList words = request.headers.value("authorization").split(' ');
    return words.first() == "Bearer" ? QString::fromLatin1(words.value(1)) : QString();
}

/// Safe in a query as it is, because Microsoft's client does not escape it.
QString NewConnectionToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

SocketFront::SocketFront(Server& server)
    : m_server(server)
{
    connect(&m_web, &WebServer::requested, this, &SocketFront::OnRequest);
    connect(&m_web, &WebServer::upgraded, this, [this](QWebSocket* socket) { new HubSession(m_server, socket, this); });
}

bool SocketFront::Listen(quint16 port)
{
    if (!m_web.Listen(port))
        return false;
    // Set only once the port is open, because Redirect() builds the game address from it.
    m_server.site.SetAddress(Address());
    return true;
}

void SocketFront::CutConnections()
{
    for (HubSession* const session : findChildren<HubSession*>(Qt::FindDirectChildrenOnly))
        session->Cut();
}

void SocketFront::OnRequest(const WebRequest& request, QTcpSocket& socket)
{
    if (!request.WantsWebSocket())
        WebServer::Reply(socket, Answer(request));
    else if (Admit(request))
        m_web.Upgrade(socket);
    else
        WebServer::Reply(socket, {401});
}

WebAnswer SocketFront::Answer(const WebRequest& request)
{
    const QString path = request.url.path();
    if (request.method == "GET")
        return m_server.site.Get(path);
    if (request.method != "POST")
        return {405};
    if (path == kGamePath + u"/negotiate"_s)
        return OfferConnection(request);
    // Clients add their own suffix to the hub path, so only the two ends are compared:
    // "/hub/abc/negotiate" matches too.
    if (path.startsWith(Site::kHubPath) && path.endsWith(u"/negotiate"))
        return Redirect();
    return {};
}

WebAnswer SocketFront::Redirect()
{
    const QString token = NewSecret();
    m_accessTokens.insert(token);
    return JsonAnswer({{u"url"_s, m_server.site.AddressOf(kGamePath)}, {u"accessToken"_s, token}});
}

WebAnswer SocketFront::OfferConnection(const WebRequest& request)
{
    const QString accessToken = AccessTokenOf(request);
    // Removing is also the check: it fails for an unknown token and for one that was used before.
    if (!m_accessTokens.remove(accessToken))
        return {401};

    const QString token = NewConnectionToken();
    m_connectionTokens.insert(token, accessToken);
    const QJsonObject webSockets{{u"transport"_s, u"WebSockets"_s}, {u"transferFormats"_s, QJsonArray{u"Text"_s}}};
    // The id is a fresh value that is not stored; it is the connection token that the client sends
    // back as "id" in the WebSocket address.
    return JsonAnswer({{u"negotiateVersion"_s, 1},
                       {u"connectionId"_s, NewConnectionToken()},
                       {u"connectionToken"_s, token},
                       {u"availableTransports"_s, QJsonArray{webSockets}}});
}

bool SocketFront::Admit(const WebRequest& request)
{
    // Taken before any check, so a refused attempt uses up the connection token as well.
    const QString accessToken = m_connectionTokens.take(QUrlQuery(request.url).queryItemValue(u"id"_s));
    // The test for empty matters: an unknown id and a missing header both give empty strings,
    // which would otherwise compare equal.
    return request.url.path() == kGamePath && !accessToken.isEmpty() && accessToken == AccessTokenOf(request);
}

} // namespace Standin
