#pragma once

#include "core/Task.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>

/// Where a body goes that is too large to be held in memory.
class HttpSink
{
public:
    virtual ~HttpSink() = default;

    /// An attempt begins, and what the earlier ones wrote is void.
    virtual void Restart() = 0;
    /// False when the bytes cannot be kept, which fails the request.
    virtual bool Write(QByteArrayView bytes) = 0;
};

/// One HTTP request. Answers never come from a cache.
struct HttpRequest
{
    enum class Method { Get, Post };

    explicit HttpRequest(QUrl address)
        : url(std::move(address))
    {
    }

    QUrl url;
    /// The server that handed `url` out, against which it is held to the transport policy as a redirect from there
    /// would be. Empty for an address of the client's own.
    QUrl origin;
    Method method = Method::Get;
    /// Sent as a bearer token when not empty.
    QString accessToken;
    /// Further attempts after one that brought no answer at all.
    int retries = 0;
    /// A longer body fails the request.
    qint64 maxBytes = 16 * 1024 * 1024;
    /// For the whole request, redirects and further attempts included, however steadily the bytes come.
    std::chrono::milliseconds deadline = std::chrono::minutes(1);
    /// Bytes of the body so far, and in all (-1 while unknown). Starts over with each attempt.
    std::function<void(qint64 received, qint64 total)> onProgress;
    /// When set, takes the body of each attempt in place of HttpResponse::body.
    HttpSink* sink = nullptr;
};

/// The outcome of a request: the server's whole answer, or the reason why there is none.
struct HttpResponse
{
    /// 0 when no whole answer arrived.
    int status = 0;
    /// Empty when the request had a sink.
    QByteArray body;
    /// Why no answer arrived. Holds no address, so it may be logged.
    QString error;

    bool IsAnswered() const { return status != 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// For an Http that has a body whole at once: hands it to the request's sink, if it has one, as the network would.
inline HttpResponse Delivered(const HttpRequest& request, HttpResponse response)
{
    if (!request.sink)
        return response;
    request.sink->Restart();
    if (!request.sink->Write(std::exchange(response.body, {})))
        return {.status = 0, .body = {}, .error = QStringLiteral("The answer cannot be kept")};
    return response;
}

/// Fetches over HTTP. Failures are results, not exceptions; dropping the awaiting flow aborts the request.
class Http
{
public:
    virtual ~Http() = default;

    virtual Task<HttpResponse> Fetch(HttpRequest request) = 0;
};
