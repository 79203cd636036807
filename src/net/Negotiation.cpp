/*
 * Turns a hub's address into a WebSocket endpoint by posting to its negotiate address, again for
 * each redirect. Each round of Negotiate vets the address, fetches and checks the answer, and then
 * either returns the endpoint or takes the next address and token from it. The helpers throw
 * NegotiationError on an answer that cannot be used, which ends the coroutine and reaches whoever
 * awaits it.
 */
#include "net/Negotiation.h"

#include "core/Literals.h"
#include "net/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>

namespace {

constexpr qint64 kMaxAnswerBytes = 64 * 1024;

/// QUrlQuery would leave a '+' as it is, which a server reads as a blank.
QUrl WithQueryItem(QUrl url, const QString& key, const QString& value)
{
    // Kept encoded, so that the items already there do not change; an id of a+b is added as
    // id=a%2Bb.
    const QString query = url.query(QUrl::FullyEncoded);
    const QString item = key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    url.setQuery(query.isEmpty() ? item : query + u'&' + item);
    return url;
}

QUrl NegotiateUrl(QUrl hub)
{
    // Both /hub and /hub/ give /hub/negotiate. The path is already encoded, and setPath's default
    // mode would turn a %20 in it into %2520.
    const QString path = hub.path(QUrl::FullyEncoded);
    hub.setPath(path + (path.endsWith(u'/') ? u"negotiate"_s : u"/negotiate"_s), QUrl::TolerantMode);
    const QString version = u"negotiateVersion"_s;
    return QUrlQuery(hub).hasQueryItem(version) ? hub : WithQueryItem(hub, version, u"1"_s);
}

QJsonObject ReadAnswer(const HttpResponse& response)
{
    if (!response.IsAnswered())
        throw NegotiationError(response.error);
    if (response.status != 200)
        throw NegotiationError(u"The server answered %1"_s.arg(response.status));
    // A body that is not a JSON object becomes an empty one, which SocketUrl then refuses for
    // offering no WebSocket.
    const QJsonObject answer = QJsonDocument::fromJson(response.body).object();
    if (const QString error = answer[u"error"].toString(); !error.isEmpty())
        throw NegotiationError(error);
    return answer;
}

/// The token becomes a header line, which it must not be able to end.
QString CheckedToken(const QString& token)
{
    if (std::ranges::any_of(token, [](QChar c) { return c < u' ' || c > u'~'; }))
        throw NegotiationError(u"The access token is malformed"_s);
    return token;
}

bool OffersTextWebSocket(const QJsonObject& answer)
{
    const QJsonArray transports = answer[u"availableTransports"].toArray();
    return std::any_of(transports.begin(), transports.end(), [](const QJsonValue& offer) {
        return offer[u"transport"] == u"WebSockets"_s && offer[u"transferFormats"].toArray().contains(u"Text"_s);
    });
}

QUrl SocketUrl(QUrl hub, const QJsonObject& answer)
{
    if (!OffersTextWebSocket(answer))
        throw NegotiationError(u"The server offers no WebSocket"_s);
    // A missing version reads as 0, and then connectionId names the connection.
    const bool hasToken = answer[u"negotiateVersion"].toInt() >= 1;
    const QString id = answer[hasToken ? u"connectionToken"_s : u"connectionId"_s].toString();
    if (id.isEmpty())
        throw NegotiationError(u"The server named no connection"_s);
    hub.setScheme(hub.scheme() == u"https" ? u"wss"_s : u"ws"_s);
    hub.setFragment({});
    return WithQueryItem(hub, u"id"_s, id);
}

} // namespace

Task<HubEndpoint> Negotiate(Http& http, TransportPolicy policy, QUrl hub, QUrl origin, int maxRedirects,
                            std::function<void()> onRedirect)
{
    QString accessToken;
    TransportPolicy::Origin namer = co_await policy.Known(origin);
    for (int redirects = 0;; ++redirects) {
        // Vetted before the request, so that neither it nor the token goes to a refused address.
        // The namer is first the origin and later the hub that redirected here.
        std::optional<TransportPolicy::Origin> admitted = co_await policy.Vet(namer, hub);
        if (!admitted)
            throw NegotiationError(u"The hub's address is not secure"_s);

        HttpRequest request(NegotiateUrl(hub));
        request.method = HttpRequest::Method::Post;
        request.accessToken = accessToken;
        request.maxBytes = kMaxAnswerBytes;
        const QJsonObject answer = ReadAnswer(co_await http.Fetch(request));

        const QString next = answer[u"url"].toString();
        if (next.isEmpty())
            co_return HubEndpoint{SocketUrl(hub, answer), accessToken, admitted->addresses};
        // With a maximum of 2, a third answer that still redirects fails.
        if (redirects == maxRedirects)
            throw NegotiationError(u"Too many redirects"_s);

        // A relative address is resolved against the old hub, which is then kept for the token's
        // same-origin test.
        const QUrl from = std::exchange(hub, hub.resolved(QUrl(next)));
        namer = *std::move(admitted);
        // A token is the server's own: another one gets a new token or none.
        accessToken = CheckedToken(answer[u"accessToken"].toString(IsSameOrigin(from, hub) ? accessToken : QString()));
        onRedirect();
    }
}
