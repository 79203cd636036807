#include "net/HttpClient.h"

#include "core/Await.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Scope.h"
#include "net/WaitForQuiet.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

/// What one round trip came to.
struct Outcome
{
    HttpResponse response;
    /// Where the answer sends the request on to, if anywhere.
    QUrl redirect;
    bool worthRetrying = false;
};

Outcome Failure(const QString& error, bool worthRetrying = false)
{
    return {.response = {.status = 0, .body = {}, .error = error}, .redirect = {}, .worthRetrying = worthRetrying};
}

QNetworkReply* StartReply(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    outgoing.setRawHeader("Cache-Control", "no-cache");
    if (!request.accessToken.isEmpty())
        outgoing.setRawHeader("Authorization", "Bearer " + request.accessToken.toLatin1());
    if (request.method == HttpRequest::Method::Get)
        return network.get(outgoing);
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain; charset=UTF-8");
    return network.post(outgoing, QByteArray());
}

/// One request on the wire; destroying it aborts the request.
class RoundTrip : public QObject
{
public:
    RoundTrip(QNetworkAccessManager& network, Clock& clock, const HttpRequest& request,
              std::chrono::milliseconds deadline)
        : m_clock(clock)
        , m_request(request)
        , m_reply(StartReply(network, request))
        , m_lastHeard(clock.Elapsed())
    {
        if (request.sink)
            request.sink->Restart();
        connect(m_reply, &QNetworkReply::readyRead, this, &RoundTrip::OnData);
        connect(m_reply, &QNetworkReply::finished, this, &RoundTrip::OnFinished);
        m_watchdog.Start(FailWhenStalled());
        m_watchdog.Start(FailAt(deadline));
    }

    ~RoundTrip() override
    {
        if (!m_reply)
            return;
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }

    Completion<Outcome> outcome;

private:
    Task<> FailWhenStalled()
    {
        co_await WaitForQuiet(m_clock, m_lastHeard, HttpClient::kStallTimeout);
        Finish(Failure(u"The request timed out"_s));
    }

    Task<> FailAt(std::chrono::milliseconds deadline)
    {
        co_await m_clock.WaitUntil(deadline);
        Finish(Failure(u"The request took too long"_s));
    }

    int Status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void OnData()
    {
        m_lastHeard = m_clock.Elapsed();
        const QByteArray bytes = m_reply->readAll();
        m_received += bytes.size();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = length.isValid() ? length.toLongLong() : -1;
        if (std::max(m_received, total) > m_request.maxBytes) {
            Finish(Failure(u"The answer is too large"_s));
            return;
        }
        if (!m_request.sink) {
            m_body += bytes;
        } else if (!m_request.sink->Write(bytes)) {
            Finish(Failure(u"The answer cannot be kept"_s));
            return;
        }
        if (const auto onProgress = m_request.onProgress; onProgress && Status() / 100 == 2) {
            // A copy, because the callback may drop the flow that owns this object.
            onProgress(m_received, total);
        }
    }

    /// Qt also calls an error status an error, with a code of the content or server class.
    bool IsErrorStatus(QNetworkReply::NetworkError error) const
    {
        const bool statusClass =
            (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
            error == QNetworkReply::ProtocolInvalidOperationError ||
            (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
        return statusClass && Status() >= 400;
    }

    void OnFinished()
    {
        // Anything else, a body that could not be read included, is no answer.
        const QNetworkReply::NetworkError error = m_reply->error();
        if ((error != QNetworkReply::NoError && !IsErrorStatus(error)) || Status() == 0) {
            // The error's name and not its text, which quotes the address.
            const char* const name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
            // Only a line that broke is worth another try.
            const bool broke =
                (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure) &&
                error != QNetworkReply::SslHandshakeFailedError;
            Finish(Failure(QString::fromLatin1(name), broke));
            return;
        }
        // Qt may let a line that closed early pass for the end of the body. A decoded body has another length.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (Status() / 100 == 2 && length.isValid() && m_received < length.toLongLong() &&
            !m_reply->hasRawHeader("Content-Encoding")) {
            Finish(Failure(u"The answer was cut short"_s, true));
            return;
        }
        Finish({.response = {.status = Status(), .body = m_body, .error = {}},
                .redirect = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()});
    }

    void Finish(Outcome result)
    {
        m_reply->disconnect(this);
        // A copy, because the waiter goes on at once and destroys this object.
        Completion(outcome).Set(std::move(result));
    }

    Clock& m_clock;
    const HttpRequest& m_request;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    qint64 m_received = 0;
    std::chrono::milliseconds m_lastHeard;
    Scope m_watchdog;
};

/// One attempt. Redirects are followed here, and not by Qt, to vet each address and keep the token at home.
Task<Outcome> Attempt(QNetworkAccessManager& network, Clock& clock, TransportPolicy policy, HttpRequest request,
                      std::chrono::milliseconds deadline)
{
    // Each address is held to the rule against the server that named it, as that server was found.
    TransportPolicy::Origin namer = co_await policy.Known(request.origin);
    for (int redirects = 0; redirects <= HttpClient::kMaxRedirects; ++redirects) {
        std::optional<TransportPolicy::Origin> admitted = co_await policy.Vet(namer, request.url);
        if (!admitted)
            co_return Failure(u"The address is not secure"_s);

        RoundTrip trip(network, clock, request, deadline);
        const Outcome outcome = *co_await trip.outcome.Wait();
        if (outcome.redirect.isEmpty())
            co_return outcome;

        const QUrl next = request.url.resolved(outcome.redirect);
        if (!IsSameOrigin(request.url, next))
            request.accessToken.clear();
        if (outcome.response.status == 303)
            request.method = HttpRequest::Method::Get;
        namer = *std::move(admitted);
        request.url = next;
    }
    co_return Failure(u"Too many redirects"_s);
}

} // namespace

HttpClient::HttpClient(Clock& clock, TransportPolicy policy)
    : m_clock(clock)
    , m_policy(policy)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Fetch(HttpRequest request)
{
    const std::chrono::milliseconds deadline = m_clock.Elapsed() + request.deadline;
    for (int retriesLeft = request.retries;; --retriesLeft) {
        const Outcome outcome = co_await Attempt(*m_network, m_clock, m_policy, request, deadline);
        if (!outcome.worthRetrying || retriesLeft <= 0 || m_clock.Elapsed() + kRetryDelay >= deadline)
            co_return outcome.response;
        co_await m_clock.Wait(kRetryDelay);
    }
}
