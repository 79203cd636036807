#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>

namespace Standin {

struct WebAnswer
{
    int status = 404;
    QByteArray contentType{};
    QByteArray body{};
};

/// What the server offers over plain HTTP, by path. Nothing is read from the disk.
class Site
{
public:
    /// The public address of the hub; clients append their own suffix.
    static constexpr QStringView kHubPath = u"/hub";

    /// Where clients reach the server; the transport sets it.
    void SetAddress(const QUrl& address) { m_address = address; }
    /// The full address of `path`, which starts with a slash.
    QString AddressOf(const QString& path) const { return m_address.toString() + path; }

    /// Replaces what was there. The content is asked for at each request.
    void Publish(const QString& path, const QByteArray& contentType, std::function<QByteArray()> content);
    void Withdraw(const QString& path) { m_pages.remove(path); }

    WebAnswer Get(const QString& path) const;

private:
    struct Page
    {
        QByteArray contentType;
        std::function<QByteArray()> content;
    };

    QUrl m_address{QStringLiteral("http://127.0.0.1")};
    QHash<QString, Page> m_pages;
};

} // namespace Standin
