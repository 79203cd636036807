#include "assets/Art.h"

#include "core/Literals.h"

namespace {

QByteArray Escape(const QString& name)
{
    return QUrl::toPercentEncoding(name, "/");
}

} // namespace

QUrl Art::Asset(const QString& address)
{
    return QUrl::fromEncoded("image://asset/" + Escape(address));
}

QUrl Art::Icon(const QString& name, const QColor& color)
{
    if (name.isEmpty())
        return {};
    return QUrl::fromEncoded("image://icon/" + Escape(name) + '?' + color.name(QColor::HexArgb).mid(1).toLatin1());
}

QUrl Art::Texture(const QString& name)
{
    return QUrl::fromEncoded("image://texture/" + Escape(name) + '?' + Escape(name));
}

QUrl Art::Reward(const QString& imageType, const QString& image)
{
    const QByteArray root = imageType == u"Bundle" ? "image://asset/" : "image://texture/";
    return QUrl::fromEncoded(root + Escape(image) + "?Rewards/Icon/NotFound");
}

QUrl Art::Avatar(const QString& profilePicture)
{
    const QString builtIn = u"Avatars/"_s + profilePicture.section(u',', 0, 0);
    const QString uploaded = profilePicture.section(u',', 1);
    if (uploaded.isEmpty() || uploaded == u"null")
        return Asset(builtIn);
    return QUrl::fromEncoded("image://profile/" + Escape(uploaded) + '?' + Escape(builtIn));
}
