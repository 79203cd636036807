/*
 * Runs the shelf of chests: NewcomerShelf gives its first state, and TreasureWork serves all
 * actions through one request. For a filled space EndOpeningTime holds the state: no date means
 * not started, a date ahead means the timer is running, and a date reached means ready to collect.
 * The course is start, then wait or open quickly, then collect, which empties the space. Each way
 * out sends one reply with the account as it then stands.
 */
#include "standin/treasures/Treasures.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Rewards.h"
#include "wire/Json.h"
#include "wire/records/Reply.h"

#include <cmath>

namespace Standin {

namespace {

/// The spaces that a player's level lets him use, as the client shows them.
int UsableSpaces(int level)
{
    // Level 9 gives 2 spaces, level 10 gives 3 and level 20 gives 4.
    return level < 10 ? 2 : level < 20 ? 3 : 4;
}

// Gives a pointer so that the caller can take a key away. Null means that no key fits the
// treasure, which leaves gems as the only way.
int* KeysFor(Classes::Keys& keys, const QString& treasure)
{
    if (treasure == u"GoldenTreasure")
        return &keys.GoldenKeys;
    if (treasure == u"SilverTreasure")
        return &keys.SilverKeys;
    if (treasure == u"WoodenTreasure")
        return &keys.BronzeKeys;
    return nullptr;
}

} // namespace

QList<Classes::TreasuresSpace> NewcomerShelf()
{
    // A price of 0 makes a space open from the start, and an empty treasure name makes it empty.
    const auto space = [](int number, const QString& treasure, int unlockPrice) {
        return Classes::TreasuresSpace{.Space = number,
                                       .Type = unlockPrice == 0 ? Words::ChestSpace::Open : Words::ChestSpace::Locked,
                                       .IsEmpty = treasure.isEmpty(),
                                       .Treasure = treasure,
                                       .EndOpeningTime = u"NotStarted"_s,
                                       .UnlockPrice = unlockPrice};
    };
    return {space(0, u"WoodenTreasure"_s, 0), space(1, u"SilverTreasure"_s, 0), space(2, {}, 40), space(3, {}, 80)};
}

Treasures::Treasures(Server& server)
    : m_server(server)
{
    server.On(u"TreasureWork"_s, this, &Treasures::TreasureWork);
}

void Treasures::TreasureWork(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const QStringList work = request.Personal<QStringList>(0);
    // A missing entry gives an empty action or the number 0, so a request without a number means
    // space 0.
    const QString action = work.value(0);
    const int number = work.value(1).toInt();
    const QDateTime now = m_server.clock.Now();
    // The reply reads this by reference, so an action has to fill it before calling reply.
    QString data2;
    const auto reply = [&](const QString& result) {
        peer.Send(u"TreasureWork"_s, {peer.Personal(u"Result"_s + action), peer.Personal(user),
                                      peer.Personal(Classes::CallBackResult{result, QString::number(number), data2})});
    };

    const auto found = std::ranges::find(user.TreasuresSpace, number, &Classes::TreasuresSpace::Space);
    if (found == user.TreasuresSpace.end())
        return reply(u"Error"_s);
    Classes::TreasuresSpace& space = *found;
    // The place in the list counts here, not the Space number: at level 10 the first three entries
    // are usable.
    const bool usable = std::distance(user.TreasuresSpace.begin(), found) < UsableSpaces(user.Level.Level);
    const QDateTime end = Dates::Parse(space.EndOpeningTime);
    const auto& kinds = m_server.Get<Catalogue>().additional.Treasures;
    // An empty space finds no kind, so kind may not be read before the check that follows the
    // unlock branch.
    const auto kind = std::ranges::find(kinds, space.Treasure, &Classes::Treasures::NameEn);

    // Has to come before the check for an open, filled space, which would turn every locked space
    // away.
    if (action == u"TreasureSpaceUnlock") {
        if (space.Type == Words::ChestSpace::Open)
            return reply(u"AlreadyOpen"_s);
        if (!usable)
            return reply(u"LowLevel"_s);
        if (user.Gem < space.UnlockPrice)
            return reply(u"GemLow"_s);
        user.Gem -= space.UnlockPrice;
        space.Type = Words::ChestSpace::Open;
        space.IsEmpty = true;
        return reply(u"Successful"_s);
    }
    if (space.Type != Words::ChestSpace::Open || space.IsEmpty || kind == kinds.end())
        return reply(u"EmptySpace"_s);

    if (action == u"TreasureTimerStart") {
        if (!usable)
            return reply(u"LowLevel"_s);
        // A finished chest that has not been collected still has its date and is refused here too.
        if (end.isValid())
            return reply(u"AlreadyStarted"_s);
        // Only one timer runs at a time. Finished chests do not count, so a new one can start
        // while another waits to be collected.
        const bool another = std::ranges::any_of(user.TreasuresSpace, [&](const Classes::TreasuresSpace& each) {
            const QDateTime eachEnd = Dates::Parse(each.EndOpeningTime);
            return !each.IsEmpty && eachEnd.isValid() && eachEnd > now;
        });
        if (another)
            return reply(u"TreasureUnderUnlocking"_s);
        // Boost is a percentage off the time: 3 hours with a boost of 20 are 10800 * 80 / 100 =
        // 8640 seconds. Multiplying before dividing keeps whole-number division from losing the
        // percentage.
        const qint64 seconds = qint64(kind->RequiredTime) * 3600 * (100 - space.Boost) / 100;
        space.EndOpeningTime = Dates::Format(now.addSecs(seconds));
        return reply(u"TreasureTimerStarted"_s);
    }
    if (action == u"TreasureQuickOpen") {
        if (!end.isValid())
            return reply(u"NotStarted"_s);
        // A fitting key is spent before any gems.
        if (int* keys = KeysFor(user.Keys, space.Treasure); keys && *keys > 0) {
            --*keys;
            data2 = u"Key"_s;
        } else {
            // Half a gem a minute, rounded up, with one second added to the time left and at least
            // 1 gem. Exactly 60 minutes left make 30.008, so 31 gems; 10 seconds left cost 1.
            const int price = std::max(1, int(std::ceil(now.msecsTo(end.addSecs(1)) / 60'000.0 * 0.5)));
            if (user.Gem < price)
                return reply(u"GemLow"_s);
            user.Gem -= price;
            data2 = u"Gem"_s;
        }
        // An end in the past lets a collect request through at once and frees the timer for
        // another chest.
        space.EndOpeningTime = Dates::Format(now.addSecs(-2));
        return reply(u"Successful"_s);
    }
    if (action == u"TreasureRewardsCollect") {
        if (!end.isValid() || now < end)
            return reply(u"NotUnlockedTreasure"_s);
        for (const Classes::OverallRewards& reward : kind->Rewards)
            Credit(user, reward);
        data2 = Json::Write(kind->Rewards);
        space.IsEmpty = true;
        space.Treasure.clear();
        // The boost belongs to the chest just collected and must not shorten the next one.
        // "NotStarted" is not a date, so the space's next chest can be started.
        space.Boost = 0;
        space.EndOpeningTime = u"NotStarted"_s;
        return reply(u"RewardsCollecting"_s);
    }
    reply(u"Error"_s);
}

} // namespace Standin
