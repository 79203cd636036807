#include "assets/Art.h"

#include "assets/Addresses.h"
#include "core/Literals.h"

namespace {

QByteArray Escape(const QString& name)
{
    return QUrl::toPercentEncoding(name, "/");
}

const QByteArray kNotFound = "?Rewards/Icon/NotFound";

/// One step of an address: a name from outside that stays where it is put.
bool IsOneStep(const QString& name)
{
    return StaysUnderRoot(name) && !name.contains(u'/');
}

QUrl AssetOrNotFound(const QString& address, bool valid)
{
    return QUrl::fromEncoded("image://asset/" + Escape(valid ? address : u"Rewards/Icon/NotFound"_s) + kNotFound);
}

} // namespace

QUrl Art::ChampionCard(const QString& champion)
{
    return AssetOrNotFound(champion + u"/Card/Main"_s, IsOneStep(champion));
}

QUrl Art::ChampionTheme(const QString& champion, const QString& theme)
{
    return AssetOrNotFound(u"FullBody/"_s + champion + u'_' + theme, IsOneStep(champion) && IsOneStep(theme));
}

QUrl Art::Reaction(const QString& reaction)
{
    return AssetOrNotFound(u"ReAction/"_s + reaction, IsOneStep(reaction));
}

QUrl Art::Banner(const QString& imageType, const QString& image)
{
    return Reward(imageType, image);
}

QString Art::ChampionModel(const QString& champion, const QString& theme)
{
    return IsOneStep(champion) && IsOneStep(theme) ? champion + u'/' + theme : QString();
}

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
