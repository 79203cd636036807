/*
 * Names from outside are checked here before they become part of an address.
 */
#include "assets/Addresses.h"

#include "core/Literals.h"

#include <QRegularExpression>
#include <QStringList>

bool StaysUnderRoot(const QString& name)
{
    // Segments are compared whole, so "a..b" passes while "a/../b" does not.
    const QStringList segments = name.split(u'/');
    return !name.isEmpty() && !name.contains(u'\\') && !segments.contains(u"..") && !segments.contains(u".");
}

bool IsOneStep(const QString& name)
{
    return StaysUnderRoot(name) && !name.contains(u'/');
}

bool IsPlainName(const QString& name)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9_-]{1,64}$"_s);
    return plain.match(name).hasMatch();
}

QUrl UrlUnder(const QString& base, const QString& name)
{
    QUrl root(base);
    if (root.host().isEmpty() || !StaysUnderRoot(name))
        return {};
    // Without a path the name would run on into the host.
    if (root.path().isEmpty())
        root.setPath(QStringLiteral("/"));
    // The name is escaped except for its slashes: "a?b" becomes "a%3Fb" and cannot start a query.
    return QUrl::fromEncoded(root.toEncoded() + QUrl::toPercentEncoding(name, "/"));
}
