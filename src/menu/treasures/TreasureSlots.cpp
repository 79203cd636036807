/*
 * Derives a space's state, times, prices and keys from the values passed in, keeping nothing
 * between calls. StateOf rests on ReadyAt, and AnyOpening on StateOf, so a change to the ready
 * time reaches them all.
 */
#include "menu/treasures/TreasureSlots.h"

#include "core/Dates.h"
#include "core/Literals.h"

#include <cmath>

namespace TreasureSlots {

int ShownCount(int level)
{
    return level < 10 ? 2 : level < 20 ? 3 : 4;
}

QDateTime ReadyAt(const Classes::TreasuresSpace& space)
{
    const QDateTime end = Dates::Parse(space.EndOpeningTime);
    return end.isValid() ? end.addSecs(1) : end;
}

State StateOf(const Classes::TreasuresSpace& space, const QDateTime& now)
{
    // The order matters: a locked space is Locked whatever else its record says, and the end time
    // is read only for a chest that is there.
    if (space.Type != Words::ChestSpace::Open)
        return State::Locked;
    if (space.IsEmpty)
        return State::Empty;
    if (Words::Of<Words::OpeningEnd>(space.EndOpeningTime) == Words::OpeningEnd::NotStarted)
        return State::Waiting;
    const QDateTime ready = ReadyAt(space);
    // An end that cannot be read is taken as reached: the server judges the collection.
    return ready.isValid() && now < ready ? State::Opening : State::Ready;
}

bool AnyOpening(const QList<Classes::TreasuresSpace>& shelf, const QDateTime& now)
{
    return std::ranges::any_of(shelf, [&](const auto& space) { return StateOf(space, now) == State::Opening; });
}

int QuickOpenPrice(std::chrono::milliseconds left)
{
    // 125 seconds are 2.08 minutes, so 1.04 gems, rounded up to 2. The floor of 1 covers a time of
    // zero or less.
    const double minutes = double(left.count()) / 60'000;
    return std::max(1, int(std::ceil(minutes * 0.5)));
}

int KeysFor(const Classes::Keys& keys, const QString& treasure)
{
    using enum Words::RewardType;
    switch (Words::Of<Words::RewardType>(treasure)) {
    case GoldenTreasure:
        return keys.GoldenKeys;
    case SilverTreasure:
        return keys.SilverKeys;
    // Wooden chests are opened by the keys counted as bronze.
    case WoodenTreasure:
        return keys.BronzeKeys;
    case LegendaryTreasure:
    case CoinTreasure:
    case Unknown:
    case Coin:
    case Gem:
    case Life:
    case Trophy:
    case Xp:
    case WoodenKey:
    case SilverKey:
    case GoldenKey:
        break;
    }
    return 0;
}

Markup TimeLeft(std::chrono::seconds left)
{
    using Fonts = Markup::Fonts;
    // 7500 seconds give 2 hours and 5 minutes; 3659 give just 1 hour, and 59 give 1 minute.
    // Negative time counts as zero.
    const auto total = std::max<qint64>(0, left.count());
    const int hours = int(total / 3600);
    const int minutes = int(total % 3600 / 60);
    if (minutes == 0 && hours > 0)
        return Markup::StringFont(hours, Fonts::Lilita) + u" ساعت"_s;
    Markup text;
    if (hours > 0)
        text += Markup::StringFont(hours, Fonts::Lilita) + u" ساعت و "_s;
    return text + Markup::StringFont(std::max(1, minutes), Fonts::Lilita) + u" دقیقه"_s;
}

} // namespace TreasureSlots
