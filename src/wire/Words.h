#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The words that the server spells out where a number would do: currencies, what a player owns, the result words
/// of its answers. Each family is an enumeration whose first member, `Unknown`, stands for any word that it does not
/// list, so that a switch over it names every word it knows and the compiler finds the one left out.
///
/// A record's field of an enumeration declared here is read by its word, and an unlisted word gives `Unknown`:
///
///     WIRE_FIELD(Words::Currency, CostType)
///
/// Result words keep their text in the reply, since a screen may show an unlisted one as a code for support; the
/// families of result words live beside the requests that answer with them (`Answers`) and are read with `Of`.
namespace Words {
Q_NAMESPACE
// In QML, `Words.RewardLabel.FullSpace`.
QML_ELEMENT
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

/// What a price is paid in. A record that sells for real money says Toman; one that is not sold at all, Event.
enum class Currency { Unknown, Free, Coin, Gem, Life, Toman, Event };
Q_ENUM_NS(Currency)

/// How far a player has come with a champion.
enum class Ownership { Unknown, Locked, UnLocked, Collected };
Q_ENUM_NS(Ownership)

/// Whether a champion, or a theme of a champion, is the one in use: Active for the champion, Enable or Disable for
/// its theme. A champion not in use has no word.
enum class InUse { Unknown, Active, Enable, Disable };
Q_ENUM_NS(InUse)

/// How a finished game went for one player, in its rewards and in the play history.
enum class GameResult { Unknown, Win, Lose };
Q_ENUM_NS(GameResult)

/// What a reward is, by its name. A reward of anything else (a champion, a frame, a sticker) is Unknown.
enum class RewardType {
    Unknown,
    Coin,
    Gem,
    Life,
    Trophy,
    Xp,
    WoodenTreasure,
    SilverTreasure,
    GoldenTreasure,
    LegendaryTreasure,
    CoinTreasure,
    WoodenKey,
    SilverKey,
    GoldenKey
};
Q_ENUM_NS(RewardType)

/// What the shop sells: an offer banner, a special supply, or a pack of gems, coins or energy.
enum class ProductType { Unknown, Banner, Supply, Gem, Coin, Life };
Q_ENUM_NS(ProductType)

/// How often a special supply's limit comes round again; any other word is a month.
enum class SupplyMode { Unknown, Daily, Weekly };
Q_ENUM_NS(SupplyMode)

/// A special supply's tile; any word but Small is the large one.
enum class SupplySize { Unknown, Small, Big };
Q_ENUM_NS(SupplySize)

/// Whether a chest space is open to hold a chest, or still to be bought.
enum class ChestSpace { Unknown, Open, Locked };
Q_ENUM_NS(ChestSpace)

/// The word that a chest space's end of opening holds in place of a time while its chest waits to be opened.
enum class OpeningEnd { Unknown, NotStarted };
Q_ENUM_NS(OpeningEnd)

/// How a frame is come by: bought for a time, won in an event, or everyone's.
enum class FrameSale { Unknown, Sale, Event, Free };
Q_ENUM_NS(FrameSale)

/// How a reward is shown: as any other, picked out as special, or as one that found no space on the shelf.
enum class RewardLabel { Unknown, Normal, Special, FullSpace };
Q_ENUM_NS(RewardLabel)

/// An account's rank: an ordinary player's, or one of the staff's. Any word but Gamer is a rank of the staff, though
/// only those listed may referee.
enum class AccountRank { Unknown, Gamer, GameMaster, Admin, Referee };
Q_ENUM_NS(AccountRank)

/// What kind of game a game in the play history was; any word but Ranked is a friendly one.
enum class GameType { Unknown, Ranked, Friendly };
Q_ENUM_NS(GameType)

/// Whether a champion or a theme comes with a level; any other word means that it is come by otherwise.
enum class AccessType { Unknown, Level };
Q_ENUM_NS(AccessType)

/// How an alliance takes in a new member: at once, or on a request that its leaders answer.
enum class JoinType { Unknown, Open, ApplyToJoin };
Q_ENUM_NS(JoinType)

/// The word that stands in place of the inviter's tag while the player has named none.
enum class Inviter { Unknown, NotSelect };
Q_ENUM_NS(Inviter)

/// How rare a champion is.
enum class ChampionRank { Unknown, Normal, Rare, Epic, Legendary };
Q_ENUM_NS(ChampionRank)

/// Where a picture that the server names lies: in a bundle, by its address; any other word puts it on the picture
/// server, by its name.
enum class ImageType { Unknown, Bundle, Url };
Q_ENUM_NS(ImageType)

/// The side that a champion, or a role, plays for.
enum class Side { Unknown, Citizen, Mafia };
Q_ENUM_NS(Side)

/// Whether the family's words hold hyphens, which no enumerator can. Such a family names each word with an
/// underscore where its hyphen stands, "CantKill-InDefenseTurn" as `CantKill_InDefenseTurn`, and says so beside its
/// declaration with `constexpr bool SpellsHyphens(Family) { return true; }`: `Of` then reads the hyphen as that
/// underscore, and `Text` gives the hyphen back. Other families keep their underscores, as support codes spell them.
template <class Word>
constexpr bool kHyphenated = [] {
    if constexpr (requires { SpellsHyphens(Word{}); })
        return SpellsHyphens(Word{});
    else
        return false;
}();

/// The member that `word` spells, or `Unknown`. `Word` is any enumeration with `Q_ENUM` whose `Unknown` is 0.
template <class Word>
Word Of(QStringView word)
{
    static_assert(int(Word::Unknown) == 0);
    if (word.isEmpty())
        return Word::Unknown;
    QByteArray key = word.toLatin1();
    if constexpr (kHyphenated<Word>) {
        if (key.contains('_'))
            return Word::Unknown;
        key.replace('-', '_');
    }
    bool known = false;
    const int value = QMetaEnum::fromType<Word>().keyToValue(key.constData(), &known);
    return known ? Word(value) : Word::Unknown;
}

/// The word that spells `word`; empty for `Unknown`.
template <class Word>
QString Text(Word word)
{
    if (word == Word::Unknown)
        return {};
    QString text = QString::fromLatin1(QMetaEnum::fromType<Word>().valueToKey(int(word)));
    if constexpr (kHyphenated<Word>)
        text.replace(u'_', u'-');
    return text;
}

} // namespace Words
