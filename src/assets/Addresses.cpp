#include "assets/Addresses.h"

#include <QStringList>

bool StaysUnderRoot(const QString& name)
{
    const QStringList segments = name.split(u'/');
    return !name.isEmpty() && !name.contains(u'\\') && !segments.contains(u"..") && !segments.contains(u".");
}

QUrl UrlUnder(const QString& base, const QString& name)
{
    QUrl root(base);
    if (root.host().isEmpty() || !StaysUnderRoot(name))
        return {};
    // Without a path the name would run on into the host.
    if (root.path().isEmpty())
        root.setPath(QStringLiteral("/"));
    return QUrl::fromEncoded(root.toEncoded() + QUrl::toPercentEncoding(name, "/"));
}
