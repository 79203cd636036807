/*
 * Answers the home screen's requests by bringing the signed-in player's account up to date and
 * sending it back whole. Timers are settled only when the client asks: energy is recharged and
 * frames are dropped against the server's clock at that moment. Levels are handled the same way,
 * and the request after a game runs both steps in turn.
 */
#include "standin/home/Home.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "standin/Server.h"
#include "standin/champions/ChampionShop.h"
#include "standin/content/Catalogue.h"
#include "standin/home/Progress.h"

namespace Standin {

namespace {

const QString kSupportPath = u"/support"_s;

/// Clients ask this long before a frame runs out, and keep asking while it is still listed.
constexpr auto kFrameExpiryLead = 10s;

// Drops the frames that have ended or end within the lead. At 12:00:00 a frame ending at 12:00:08
// goes and one ending at 12:00:11 stays. A frame whose date does not parse never runs out.
void DropExpiredFrames(QList<Classes::BubbleTheme>& owned, QString& active, const QDateTime& now)
{
    owned.removeIf([&](const Classes::BubbleTheme& frame) {
        const QDateTime end = Dates::Parse(frame.ExpireDate);
        return end.isValid() && end - now <= kFrameExpiryLead;
    });
    // If the frame in use was dropped, the first one left takes its place. With nothing left, the
    // active name is not touched.
    if (!owned.isEmpty() && std::ranges::count(owned, active, &Classes::BubbleTheme::Name) == 0)
        active = owned.first().Name;
}

} // namespace

Home::Home(Server& server)
    : m_server(server)
{
    server.site.Publish(kSupportPath, "text/plain", [] { return "The support page would be here.\n"_ba; });
    server.On(u"OpenSupport"_s, this, &Home::OpenSupport);
    server.On(u"CheckUserSchedules"_s, this, &Home::CheckUserSchedules);
    server.On(u"CheckLevelUp"_s, this, &Home::CheckLevelUp);
    server.On(u"UpdateDataAfterGame"_s, this, &Home::UpdateDataAfterGame);
    server.On(u"UpdateMyData"_s,
              [](Peer& peer, const Message&) { peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())}); });
    server.On(u"UpdateNtf"_s, [](Peer& peer, const Message& request) { peer.User().Ntf = request.Personal(0); });
}

void Home::CheckUserSchedules(Peer& peer, const Message&)
{
    Classes::User& user = peer.User();
    const QDateTime now = m_server.clock.Now();
    // Recharging and dropping come before the send, because the reply carries the account as it
    // stands afterwards.
    RechargeEnergy(user, now);
    DropExpiredFrames(user.Frames.CollectedAvatarFrame, user.Frames.ActiveAvatarFrame, now);
    DropExpiredFrames(user.Frames.CollectedChatFrame, user.Frames.ActiveChatFrame, now);
    peer.Send(u"UserSchedules"_s, {peer.Personal(user), peer.Personal(Dates::Format(now)), peer.Personal(Today(now))});
}

void Home::CheckLevelUp(Peer& peer, const Message&)
{
    Classes::User& user = peer.User();
    // Taken before LevelUp changes the account; the search for newly opened champions needs both
    // ends of the climb.
    const int before = user.Level.Level;
    const QList<Classes::Levels> reached = LevelUp(user);
    // The champions that the new level opens may now be bought.
    ChampionShop::Shelve(user, m_server.Get<Catalogue>().champions);

    QStringList unlocked;
    for (const Classes::Champions& champion : m_server.Get<Catalogue>().champions) {
        // Several levels may be gained at once: from 4 to 6, champions that require 5 or 6 are new
        // and those that require 4 are not.
        const bool isNew = champion.LevelRequired > before && champion.LevelRequired <= user.Level.Level;
        if (isNew && champion.Gender == user.Gender)
            unlocked.append(champion.NameEN);
    }
    // The reply goes out even when no level was reached, with empty lists.
    peer.Send(u"ResultCheckLevelUp"_s, {peer.Personal(reached.isEmpty() ? u"NoLevelUp"_s : u"Successful"_s),
                                        peer.Personal(user), peer.Personal(reached), peer.Personal(unlocked)});
}

void Home::UpdateDataAfterGame(Peer& peer, const Message& request)
{
    // The level first: the client compares it with the one that it held before.
    CheckLevelUp(peer, request);
    CheckUserSchedules(peer, request);
}

void Home::OpenSupport(Peer& peer, const Message&)
{
    peer.Send(u"ResultOpenSupport"_s, {Utility::EncryptBase64(m_server.site.AddressOf(kSupportPath)), peer.User().Tag});
}

} // namespace Standin
