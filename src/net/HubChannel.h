#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QUrl>

/// A two-way line of named messages to the game server. It never reconnects by itself.
///
/// An Open() ends in exactly one of failed(), closed() or the owner's own Close(). No signal is emitted from inside
/// Open(), Close() or Send(), and a handler may call any of the three.
class HubChannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Drops the current connection, if any, and connects to the hub at `url`, which the server at `origin` named
    /// (empty when the client knows it itself).
    virtual void Open(const QUrl& url, const QUrl& origin = {}) = 0;
    /// Ends the connection or the attempt silently: nothing from it arrives afterwards.
    virtual void Close() = 0;
    /// Fire and forget; lost when the channel is not connected.
    virtual void Send(const QString& target, const QJsonArray& arguments) = 0;
    virtual bool IsConnected() const = 0;

signals:
    /// The negotiation was sent on to another server.
    void redirected();
    void connected();
    /// Messages arrive in order, one per turn of the event loop, and all before the failed() or closed() behind them.
    void message(const QString& target, const QJsonArray& arguments);
    /// The attempt failed or the connection broke. `error` holds no address or token.
    void failed(const QString& error);
    /// The server ended the connection without giving an error.
    void closed();
};
