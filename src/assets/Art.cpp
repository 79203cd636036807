#include "assets/Art.h"

#include "assets/Addresses.h"
#include "core/Literals.h"

namespace {

QByteArray Escape(const QString& name)
{
    // Slashes stay as they are, but a '?' in a name becomes "%3F", so the first bare '?' in the
    // URL is the one that starts the extra part.
    return QUrl::toPercentEncoding(name, "/");
}

const QByteArray kNotFound = "?Rewards/Icon/NotFound";

QUrl AssetOrNotFound(const QString& address, bool valid)
{
    // An invalid address is dropped altogether, and the fallback picture is asked for directly.
    return QUrl::fromEncoded("image://asset/" + Escape(valid ? address : u"Rewards/Icon/NotFound"_s) + kNotFound);
}

/// `folder` + `name` + `rest`, where `name` came from outside; empty for no name, and the fallback for one that
/// steps aside.
QUrl Named(const QString& folder, const QString& name, const QString& rest = {})
{
    // No name means no picture, which is different from a bad name: that one shows the fallback.
    if (name.isEmpty())
        return {};
    if (!IsOneStep(name))
        return AssetOrNotFound({}, false);
    return Art::Asset(folder + name + rest);
}

} // namespace

QUrl Art::Frame(const QString& name)
{
    return Named(u"Frames/"_s, name);
}

QUrl Art::ChatFrame(const QString& name)
{
    return Named(u"ChatFrames/"_s, name);
}

QUrl Art::Sticker(const QString& name)
{
    return Named(u"Stickers/"_s, name);
}

QUrl Art::League(const QString& league)
{
    return Named(u"Leagues/"_s, league);
}

QUrl Art::LeagueCup(const QString& league)
{
    return Named(u"Leagues/"_s, league, u"Cup"_s);
}

QUrl Art::RoleCard(const QString& role)
{
    return Named(u"GameCard/Role/"_s, role, u"/Card"_s);
}

QUrl Art::RoleIcon(const QString& role)
{
    return Named(u"GameCard/Role/"_s, role, u"/Icon"_s);
}

QUrl Art::CardBack(const QString& side)
{
    // An empty side is replaced before Named could turn it into an empty URL.
    return Named(u"GameCard/"_s, side.isEmpty() ? u"Back"_s : side);
}

QUrl Art::CardCount(int count)
{
    return Named(u"GameCard/Num/"_s, QString::number(count));
}

QUrl Art::MoveCard(const QString& card)
{
    return Named(u"GameCard/LastCard/"_s, card, u"/Card"_s);
}

QUrl Art::HalfBody(const QString& champion, const QString& theme)
{
    // The theme travels in `rest`, which Named does not check. An empty theme fails here and gives
    // the fallback, while an empty champion with a good theme gives an empty URL.
    if (!IsOneStep(theme))
        return AssetOrNotFound({}, false);
    return Named(u"HalfBody/"_s, champion, u'_' + theme);
}

QUrl Art::Tip(const QString& scenario, const QString& image)
{
    // The scenario becomes part of the folder, which Named takes on trust.
    if (!IsOneStep(scenario))
        return AssetOrNotFound({}, false);
    return Named(u"ScenarioTips/"_s + scenario + u'/', image);
}

QUrl Art::AllianceBadge(const QString& name)
{
    return Asset(u"Alliance/Badge/"_s + (IsPlainName(name) ? name : u"Default"_s));
}

QUrl Art::Portrait(const QString& name)
{
    return Named(u"HalfBody/"_s, name);
}

QUrl Art::MoveCardIcon(const QString& card)
{
    return Named(u"GameCard/LastCard/"_s, card, u"/Icon"_s);
}

QUrl Art::ScenarioPoster(const QString& image, bool lit)
{
    if (image.isEmpty())
        return {};
    // Slashes are allowed here, as the image is an address of its own: "A/B" when lit becomes
    // "A/B_Light".
    return StaysUnderRoot(image) ? Asset(image + (lit ? u"_Light"_s : u"_Dark"_s)) : AssetOrNotFound({}, false);
}

QUrl Art::RewardIcon(const QString& name, bool open)
{
    return Named(u"Rewards/Icon/"_s, name, open ? u"/Open"_s : QString());
}

QUrl Art::RewardFrame(const QString& colour)
{
    return Named(u"Rewards/Frame/"_s, colour);
}

QUrl Art::ShopPack(const QString& currency, int number)
{
    // "Coin" with 2 gives "Shop/CoinShop/Pack2".
    return Named(u"Shop/"_s, currency, u"Shop/Pack"_s + QString::number(number));
}

QUrl Art::ChampionCard(const QString& champion)
{
    // Unlike the methods built on Named, this gives the fallback picture for an empty name too.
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

QUrl Art::Banner(Words::ImageType imageType, const QString& image)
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
    // The name of an opaque white is "#ffffffff". Its '#' has to go, because it would start a URL
    // fragment and leave the query empty.
    return QUrl::fromEncoded("image://icon/" + Escape(name) + '?' + color.name(QColor::HexArgb).mid(1).toLatin1());
}

QUrl Art::Texture(const QString& name)
{
    return QUrl::fromEncoded("image://texture/" + Escape(name) + '?' + Escape(name));
}

QUrl Art::TextureOr(const QString& name, const QString& reward)
{
    // A reward that is not a single step is replaced by the general fallback icon.
    const QString fallback = IsOneStep(reward) ? u"Rewards/Icon/"_s + reward : u"Rewards/Icon/NotFound"_s;
    return QUrl::fromEncoded("image://texture/" + Escape(name) + '?' + Escape(fallback));
}

QUrl Art::Reward(Words::ImageType imageType, const QString& image)
{
    const QByteArray root = imageType == Words::ImageType::Bundle ? "image://asset/" : "image://texture/";
    return QUrl::fromEncoded(root + Escape(image) + "?Rewards/Icon/NotFound");
}

QUrl Art::Avatar(const QString& profilePicture)
{
    // The text is split at the first comma only: "Fox,a,b" gives the built-in "Fox" and the upload
    // "a,b". With "Fox,null", or with no comma at all, the built-in avatar is used alone;
    // otherwise it is the fallback for the upload.
    const QString builtIn = u"Avatars/"_s + profilePicture.section(u',', 0, 0);
    const QString uploaded = profilePicture.section(u',', 1);
    if (uploaded.isEmpty() || uploaded == u"null")
        return Asset(builtIn);
    return QUrl::fromEncoded("image://profile/" + Escape(uploaded) + '?' + Escape(builtIn));
}
