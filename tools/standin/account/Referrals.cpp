/*
 * Lets a player enter another's invitation code, once, and notes the link in both records: who
 * invited him in his own, and his tag in the inviter's list. The rewards of both sides are only
 * published in the settings here; nothing is credited.
 */
#include "standin/account/Referrals.h"

#include "core/Literals.h"
#include "standin/Peer.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Rewards.h"
#include "wire/records/Account.h"
#include "wire/records/Reply.h"

namespace Standin {

namespace {
const QString kNobody = u"NotSelect"_s;
}

Referrals::Referrals(Server& server)
    : m_server(server)
{
    Classes::SvReferralData& rules = server.Get<Catalogue>().settings.SvReferralData;
    rules.InviterRewards = {Reward(Currency::Coin, 300), Reward(Currency::Gem, 10)};
    rules.InvitedRewards = {Reward(Currency::Coin, 200)};
    server.On(u"ReferralCode"_s, this, &Referrals::ReferralCode);
}

Classes::ReferralData& Referrals::Of(const Classes::User& user)
{
    // The reference returned points into m_records, so a later insertion may invalidate it.
    auto found = m_records.find(user.Tag);
    if (found == m_records.end())
        found =
            m_records.insert(user.Tag, {.UserTag = user.Tag, .InvitationCode = user.Tag.mid(1), .InvitedBy = kNobody});
    return *found;
}

void Referrals::ReferralCode(Peer& peer, const Message& request)
{
    const QString code = request.Personal(0).trimmed();
    const Classes::User& user = peer.User();
    // Of may insert, which would invalidate an iterator, so it runs before the search for the
    // inviter.
    Classes::ReferralData& own = Of(user);
    const auto inviter =
        std::ranges::find_if(m_records, [&](const auto& record) { return record.InvitationCode == code; });

    QString result = u"Successful"_s;
    // The first rule broken gives the answer. The test against end() must precede the "Cross" one,
    // which reads the inviter: if A entered B's code, B can't enter A's.
    if (own.InvitedBy != kNobody)
        result = u"LaterUsed"_s;
    else if (user.Level.Level > m_server.Get<Catalogue>().settings.SvReferralData.MaxRegisterLevel)
        result = u"MaxRegisterLevel"_s;
    else if (code == own.InvitationCode)
        result = u"SelfReferralCode"_s;
    else if (inviter == m_records.end())
        result = u"InvalidReferralCode"_s;
    else if (inviter->InvitedBy == user.Tag)
        result = u"Cross"_s;
    if (result == u"Successful") {
        own.InvitedBy = inviter->UserTag;
        inviter->InvitedUsers.append({.ReferredTag = user.Tag, .Rewarded = false});
    }
    peer.Send(u"ResultReferralCode"_s, {peer.Personal(own), peer.Personal(Classes::CallBackResult{result})});
}

} // namespace Standin
