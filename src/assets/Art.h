#pragma once

#include "wire/Words.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

/// Builds the `source` of an Image, from C++ or QML. Every URL made here shows a picture.
/// Set `sourceSize` on the Image: built-in art is drawn at the size that is asked for.
class Art : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `image://asset/<address>`.
    Q_INVOKABLE static QUrl Asset(const QString& address);
    /// `image://icon/<name>?<colour>`: a glyph listed in assets/icons.txt.
    Q_INVOKABLE static QUrl Icon(const QString& name, const QColor& color = Qt::white);
    /// A picture under the server's texture address (shop items, banners, rewards).
    Q_INVOKABLE static QUrl Texture(const QString& name);
    /// A picture under the texture address, or the icon of a reward ("Coin", "Gem"...) while it cannot be had.
    Q_INVOKABLE static QUrl TextureOr(const QString& name, const QString& reward);
    /// A reward's picture: an asset when `imageType` is Bundle, else a texture; a gift box when it is missing.
    Q_INVOKABLE static QUrl Reward(Words::ImageType imageType, const QString& image);
    /// A champion's card in the collection, "<champion>/Card/Main".
    Q_INVOKABLE static QUrl ChampionCard(const QString& champion);
    /// A champion from head to foot in a theme, "FullBody/<champion>_<theme>": what a theme card shows.
    Q_INVOKABLE static QUrl ChampionTheme(const QString& champion, const QString& theme);
    /// A reaction's medallion, "ReAction/<name>".
    Q_INVOKABLE static QUrl Reaction(const QString& reaction);
    /// Pictures named by the server or by a record, each a single step under its folder: a name that would step
    /// aside gives the fallback.
    /// A player's frame, "Frames/<name>", and a chat bubble's, "ChatFrames/<name>".
    Q_INVOKABLE static QUrl Frame(const QString& name);
    Q_INVOKABLE static QUrl ChatFrame(const QString& name);
    /// "Stickers/<name>".
    Q_INVOKABLE static QUrl Sticker(const QString& name);
    /// A league's badge, "Leagues/<league>", and its cup, "Leagues/<league>Cup".
    Q_INVOKABLE static QUrl League(const QString& league);
    Q_INVOKABLE static QUrl LeagueCup(const QString& league);
    /// A role's card, "GameCard/Role/<role>/Card", and its icon, "GameCard/Role/<role>/Icon".
    Q_INVOKABLE static QUrl RoleCard(const QString& role);
    Q_INVOKABLE static QUrl RoleIcon(const QString& role);
    /// The back of a role card for a side, "GameCard/<side>", or "GameCard/Back" without one.
    Q_INVOKABLE static QUrl CardBack(const QString& side);
    /// The card that shows a count of roles, "GameCard/Num/<count>".
    Q_INVOKABLE static QUrl CardCount(int count);
    /// A last-move card, "GameCard/LastCard/<card>/Card".
    Q_INVOKABLE static QUrl MoveCard(const QString& card);
    /// A champion from the waist up in a theme, "HalfBody/<champion>_<theme>": a seat's portrait.
    Q_INVOKABLE static QUrl HalfBody(const QString& champion, const QString& theme);
    /// The same by the picture's name as a record gives it, "<champion>_<theme>".
    Q_INVOKABLE static QUrl Portrait(const QString& name);
    /// A last-move card's icon, "GameCard/LastCard/<card>/Icon".
    Q_INVOKABLE static QUrl MoveCardIcon(const QString& card);
    /// A scenario's poster, dark or lit: "<image>_Dark" or "<image>_Light", where the image is an address of its
    /// own.
    Q_INVOKABLE static QUrl ScenarioPoster(const QString& image, bool lit);
    /// A picture of a scenario's tip, "ScenarioTips/<scenario>/<image>", both named by its bundle's tip file.
    Q_INVOKABLE static QUrl Tip(const QString& scenario, const QString& image);
    /// An alliance's badge, "Alliance/Badge/<name>"; the default badge for a name that is not plain.
    Q_INVOKABLE static QUrl AllianceBadge(const QString& name);
    /// A currency's or a chest's icon, "Rewards/Icon/<name>", and an opened chest's, "Rewards/Icon/<name>/Open".
    Q_INVOKABLE static QUrl RewardIcon(const QString& name, bool open = false);
    /// The frame of a reward of a colour, "Rewards/Frame/<colour>".
    Q_INVOKABLE static QUrl RewardFrame(const QString& colour);
    /// A pack of a currency in the shop, "Shop/<currency>Shop/Pack<number>".
    Q_INVOKABLE static QUrl ShopPack(const QString& currency, int number);
    /// A shop banner or an offer: an asset when `imageType` is "Bundle", else a texture.
    Q_INVOKABLE static QUrl Banner(Words::ImageType imageType, const QString& image);
    /// The address of a champion's model in a theme, "<champion>/<theme>"; empty for a name with a slash or a dot
    /// step, which would reach another champion's assets.
    Q_INVOKABLE static QString ChampionModel(const QString& champion, const QString& theme);
    /// A player's picture from its "<built-in avatar>,<uploaded image or null>" form.
    Q_INVOKABLE static QUrl Avatar(const QString& profilePicture);
};
