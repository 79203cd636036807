#pragma once

#include "net/Http.h"
#include "net/HubChannel.h"

#include <QHash>

/// Answers at once from a table of paths; anything else is a 404.
class ScriptedHttp : public Http
{
public:
    Task<HttpResponse> Fetch(HttpRequest request) override
    {
        requested.append(request.url);
        origins.append(request.origin);
        co_return Delivered(request, answers.value(request.url.path(), notFound));
    }

    void Serve(const QString& path, const QByteArray& body) { answers[path] = {200, body, {}}; }

    QHash<QString, HttpResponse> answers;
    QList<QUrl> requested;
    /// The origin of each request.
    QList<QUrl> origins;

private:
    const HttpResponse notFound{404, {}, {}};
};

/// A hub whose far end is the test. What the test does to it reaches the client before the call returns.
class ScriptedHub : public HubChannel
{
public:
    struct Request
    {
        QString target;
        QJsonArray arguments;
    };

    void Open(const QUrl& url, const QUrl& origin = {}) override
    {
        m_isConnected = false;
        opened.append(url);
        origins.append(origin);
    }
    void Close() override { m_isConnected = false; }
    void Send(const QString& target, const QJsonArray& arguments) override
    {
        if (m_isConnected)
            sent.append({target, arguments});
    }
    bool IsConnected() const override { return m_isConnected; }

    void Accept()
    {
        m_isConnected = true;
        emit connected();
    }
    void Deliver(const QString& target, const QJsonArray& arguments)
    {
        if (m_isConnected)
            emit message(target, arguments);
    }
    /// The network fails.
    void Cut()
    {
        if (std::exchange(m_isConnected, false))
            emit failed(QStringLiteral("The connection was cut"));
    }
    /// The server closes without an error.
    void HangUp()
    {
        if (std::exchange(m_isConnected, false))
            emit closed();
    }

    QList<QUrl> opened;
    /// Who named each hub that was opened.
    QList<QUrl> origins;
    QList<Request> sent;

private:
    bool m_isConnected = false;
};
