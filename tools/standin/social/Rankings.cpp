/*
 * Answers a ranking request with three boards built afresh from the accounts. The first request
 * also fills the server up with bots, which has to happen before the accounts are read. Ranked
 * then sorts, cuts and pads each board.
 */
#include "standin/social/Rankings.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/alliances/Alliances.h"
#include "standin/matchmaking/BotPool.h"
#include "standin/signin/Accounts.h"

namespace Standin {

namespace {

using Board = QList<Classes::RankingListClass>;

Classes::RankingListClass EntryOf(const Classes::User& user, const Alliances& alliances)
{
    return {.UserName = user.Uname,
            .UserTag = user.Tag,
            .AllianceTag = alliances.Of(user).Tag,
            .Profile = user.ProfilePicture,
            .AvatarFrame = user.Frames.ActiveAvatarFrame,
            .Cup = user.Cup.CurrentCup};
}

/// Ranked from index 1: clients never show index 0, so it is left blank.
Board Ranked(Board entries, qsizetype length)
{
    // Sorting comes before the cut, so the highest cups stay, and equal cups keep the order of the
    // accounts. The blank goes in last, so it is neither sorted nor counted in the length.
    std::ranges::stable_sort(entries, std::greater{}, &Classes::RankingListClass::Cup);
    entries = entries.mid(0, length);
    entries.prepend({});
    return entries;
}

} // namespace

Rankings::Rankings(Server& server)
    : m_server(server)
{
    server.On(u"GetTopRanking"_s, this, &Rankings::GetTopRanking);
}

void Rankings::GetTopRanking(Peer& peer, const Message&)
{
    BotPool& bots = m_server.Get<BotPool>();
    const Accounts& accounts = m_server.Get<Accounts>();
    if (!m_populated) {
        m_populated = true;
        QStringList hired;
        // Relies on Hire() adding an account each time: with 5 known, 19 bots are hired. They are
        // released together afterwards.
        while (accounts.All().size() < kPopulation)
            hired.append(bots.Hire().Tag);
        bots.Release(hired);
    }

    const Classes::User& user = peer.User();
    // The player's own tag is in the list, so he stands on the friends' board even without
    // friends.
    QStringList friends{user.Tag};
    for (const Classes::Friends& entry : user.Relationships.Friends)
        friends.append(entry.Tag);

    Board everybody;
    Board league;
    Board circle;
    for (const Classes::User& account : accounts.All()) {
        const Classes::RankingListClass entry = EntryOf(account, m_server.Get<Alliances>());
        everybody.append(entry);
        if (account.Cup.LeagueName == user.Cup.LeagueName)
            league.append(entry);
        if (friends.contains(account.Tag))
            circle.append(entry);
    }
    peer.Send(u"GetTopRanking"_s,
              {peer.Personal(Ranked(everybody, kTopLength)), peer.Personal(Ranked(league, kTopLength)),
               peer.Personal(Ranked(circle, kTopLength))});
}

} // namespace Standin
