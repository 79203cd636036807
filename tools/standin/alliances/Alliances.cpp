/*
 * Keeps the alliances in memory and answers the hub messages that list, join, found, change and
 * leave them. Membership is held on two sides: the alliance's record lists its members with their
 * ranks, and a member's account carries the alliance's id. A handler finds the sender's alliance
 * and his entry in it, refuses at the first rule broken, and only then changes balances or
 * records. Names, trophies and pictures stored in a record can grow old, so Current and MemberFor
 * draw fresh ones from the accounts.
 */
#include "standin/alliances/Alliances.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/signin/Accounts.h"
#include "wire/records/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Standin {

namespace {

using Classes::AllianceMember;
using Classes::CallBackResult;
using Enums::AllyRank;

// Ranks are compared as numbers. ChangeRank and KickAllyMember also use the bare values 4 and 5
// for R4 and R5, so the enum's values must keep matching its names.
int RankValue(AllyRank rank)
{
    return int(rank);
}

// Makes three badges for each of the four groups, twelve in all, named from "Ally_Badge_Beast_1"
// to "Ally_Badge_Blade_3". A group shares one price, currency and level. SeedBots names badges
// from this set, and ChangeAllianceBadge accepts no others.
QList<Classes::AllianceBadges> Badges()
{
    QList<Classes::AllianceBadges> badges;
    const struct
    {
        const char* group;
        const char* currency;
        int price;
        int level;
    } groups[] = {{"Beast", "Free", 0, 1}, {"Crown", "Coin", 300, 1}, {"Night", "Gem", 8, 1}, {"Blade", "Gem", 15, 5}};
    for (const auto& group : groups) {
        for (int number = 1; number <= 3; ++number) {
            badges.append({.NameEn = u"Ally_Badge_%1_%2"_s.arg(QString::fromLatin1(group.group)).arg(number),
                           .Currency = group.price,
                           .CurrencyType = Words::Of<Words::Currency>(QString::fromLatin1(group.currency)),
                           .RqLevel = group.level});
        }
    }
    return badges;
}

/// Latin letters and digits, as the form lets through: any other letter may grow or fold into another as it is
/// upper-cased ("ß" into "SS").
bool IsTagOfTheForm(const QString& tag)
{
    // An empty tag passes, so the least length has to be checked by the caller, as
    // CreateNewAlliance does.
    return std::ranges::all_of(tag, [](QChar letter) { return letter.unicode() < 0x80 && letter.isLetterOrNumber(); });
}

/// What a form could have sent: a longer name, tag or notice, or a tag of other letters, is a client's that bypassed
/// it.
bool IsWithinBounds(const Classes::CreateAllianceData& data, bool withTag)
{
    using Bounds = Classes::AllianceBounds;
    // Only the upper limits are tested; the callers have refused short texts before, with a code
    // for each. The tag is left out when an alliance is changed, since that request doesn't alter
    // it.
    return data.AllianceName.size() <= Bounds::kName && data.AllianceNotice.size() <= Bounds::kNotice &&
           (!withTag || (data.AllianceTag.size() <= Bounds::kTag && IsTagOfTheForm(data.AllianceTag)));
}

// Gives the result as JSON text. In a refusal the result is "Error" and the reason goes in data;
// in a success data tells how it went, such as "Open" or the currency paid.
QString Reply(const QString& result, const QString& data = {}, const QString& data2 = {})
{
    return Json::Write(CallBackResult{.Result = result, .Data = data, .Data2 = data2});
}

} // namespace

Alliances::Alliances(Server& server)
    : m_server(server)
{
    Catalogue& catalogue = server.Get<Catalogue>();
    // The handlers read badges and prices back from the catalogue when a request comes, so the
    // values offered to clients and those charged are the same.
    catalogue.additional.AllianceBadges = Badges();
    catalogue.settings.ConfigData.AllianceRq = {.RqLvCreateAlliance = 1,
                                                .RqLvJoinAlliance = 1,
                                                .CurrencyCreateAlliance = 10,
                                                .CurrencyChangeAllianceName = 5,
                                                .ValueFirstJoinReward = 200,
                                                .CurrencyAllianceLetterNotif = u"Gem,5"_s};

    server.On(u"GetAllianceList"_s, this, &Alliances::GetAllianceList);
    server.On(u"JoinAlliance"_s, this, &Alliances::JoinAlliance);
    server.On(u"CreateNewAlliance"_s, this, &Alliances::CreateNewAlliance);
    server.On(u"ChangeAllianceData"_s, this, &Alliances::ChangeAllianceData);
    server.On(u"ChangeAllianceBadge"_s, this, &Alliances::ChangeAllianceBadge);
    server.On(u"IncreaseAllyRank"_s, [this](Peer& peer, const Message& request) { ChangeRank(peer, request, 1); });
    server.On(u"DecreaseAllyRank"_s, [this](Peer& peer, const Message& request) { ChangeRank(peer, request, -1); });
    server.On(u"KickAllyMember"_s, this, &Alliances::KickAllyMember);
    server.On(u"LeaveFromAlliance"_s, this, &Alliances::LeaveFromAlliance);
    server.On(u"RemoveAlliance"_s, this, &Alliances::RemoveAlliance);
    server.On(u"GetAllyMemeberShipData"_s, this, &Alliances::GetMembershipData);
    server.On(u"AllianceMemberShipWork"_s, this, &Alliances::MembershipWork);
    server.On(u"SendNewAllianceLetter"_s, this, &Alliances::SendLetter);
    // MemberFor turns these times into the "last online" of members who are away.
    connect(&server, &Server::left, this,
            [this](Peer& peer) { m_lastSeen.insert(peer.User().Tag, m_server.clock.Now()); });
    // Only accounts that exist by now are linked to the seeded alliances.
    SeedBots();
}

void Alliances::SeedBots()
{
    const QDateTime now = m_server.clock.Now();
    // Picture and level are derived, so that they stay the same from run to run. For "BOT01" the
    // last character '1' is 49, 49 % 6 is 1, and the picture is normal_male_2; 900 trophies give
    // level 5 + 9 = 14. Zero minutes is written as "0", the mark MemberFor uses for someone
    // connected.
    const auto bot = [&](const QString& name, const QString& tag, AllyRank rank, int trophies, int minutesAgo) {
        return AllianceMember{.UserName = name,
                              .UserTag = tag,
                              .AvatarFrame = u"Default"_s,
                              .AvatarPicture = u"normal_male_%1,null"_s.arg(1 + tag.back().unicode() % 6),
                              .Trophy = trophies,
                              .Level = 5 + trophies / 100,
                              .OnlineTime = minutesAgo == 0 ? u"0"_s : Dates::Format(now.addSecs(-60 * minutesAgo)),
                              .PlayerState = Enums::PlayerState::InLobby,
                              .Rank = rank};
    };
    const auto seed = [&](const QString& name, const QString& tag, const QString& joinType, int required,
                          const QString& badge, QList<AllianceMember> members, int capacity) {
        // The fields are initialised in the order written, so Creator reads the first member
        // before Members takes the list over. The leader must therefore be listed first, and the
        // list can't be empty.
        Classes::AllianceClass record{
            .Id = u"ally-%1"_s.arg(++m_lastId),
            .Creator = members.first().UserTag,
            .Name = name,
            .Tag = tag,
            .Flag = {.Flag = u"Default"_s, .FlagColor = u"#ffffff"_s, .Badge = badge},
            .Notice =
                u"به اتحاد ما خوش آمدید؛ هر شب با هم بازی می‌کنیم و به تازه‌واردها کمک می‌کنیم تا بهتر بازی کنند."_s,
            .Level = {.Level = 3},
            .JoinType = joinType,
            .JoinRequiredTrophy = QString::number(required),
            .MaxCapacity = capacity,
            .Members = std::move(members)};
        m_alliances.push_back({std::move(record)});
    };
    // The three alliances lead to different answers: this one takes anyone at once, WiseOwls takes
    // requests, and Lionheart starts full with two members for two places. JoinAlliance looks at
    // the places before the trophies, so Lionheart answers "AllianceFill" even to a player below
    // its 2000.
    seed(u"NightWolves"_s, u"WOLF"_s, u"Open"_s, 0, u"Ally_Badge_Beast_2"_s,
         {bot(u"Shirin"_s, u"BOT01"_s, AllyRank::R5, 900, 0), bot(u"Arash"_s, u"BOT11"_s, AllyRank::R3, 420, 35),
          bot(u"Mina"_s, u"BOT12"_s, AllyRank::R1, 180, 60 * 26)},
         kCapacity);
    seed(u"WiseOwls"_s, u"OWL"_s, u"ApplyToJoin"_s, 0, u"Ally_Badge_Night_1"_s,
         {bot(u"Nasim"_s, u"BOT03"_s, AllyRank::R5, 1500, 5), bot(u"Babak"_s, u"BOT13"_s, AllyRank::R4, 1100, 0)},
         kCapacity);
    seed(u"Lionheart"_s, u"LION"_s, u"Open"_s, 2000, u"Ally_Badge_Crown_3"_s,
         {bot(u"Kaveh"_s, u"BOT02"_s, AllyRank::R5, 2600, 120), bot(u"Parsa"_s, u"BOT14"_s, AllyRank::R1, 2100, 0)}, 2);

    // Those of them who have accounts belong to their alliances there too, and look the same.
    for (Alliance& alliance : m_alliances) {
        for (AllianceMember& member : alliance.record.Members) {
            if (Classes::User* account = m_server.Get<Accounts>().ByTag(member.UserTag)) {
                account->Alliance.AllianceId = alliance.record.Id;
                member.AvatarPicture = account->ProfilePicture;
            }
        }
    }
}

// Null for an unknown id. The pointer leads into m_alliances, so it shouldn't be held across a
// change to that container.
Alliances::Alliance* Alliances::ById(const QString& id)
{
    const auto found = std::ranges::find(m_alliances, id, [](const Alliance& alliance) { return alliance.record.Id; });
    return found == m_alliances.end() ? nullptr : &*found;
}

const Alliances::Alliance* Alliances::OfUser(const Classes::User& user) const
{
    if (user.Alliance.AllianceId.isEmpty())
        return nullptr;
    // An id that matches no alliance gives null, just as having no id does, so callers need a
    // single test.
    const auto found = std::ranges::find(m_alliances, user.Alliance.AllianceId,
                                         [](const Alliance& alliance) { return alliance.record.Id; });
    return found == m_alliances.end() ? nullptr : &*found;
}

Alliances::Alliance* Alliances::OfUser(const Classes::User& user)
{
    // std::as_const picks the const overload; without it this function would call itself forever.
    // Casting the const away is sound because this object isn't const here.
    return const_cast<Alliance*>(std::as_const(*this).OfUser(user));
}

// The pointer leads into the member list and is lost when a member is added or removed. Null means
// the tag isn't in this alliance.
AllianceMember* Alliances::MemberOf(Alliance& alliance, const QString& tag)
{
    QList<AllianceMember>& members = alliance.record.Members;
    const auto found = std::ranges::find(members, tag, &AllianceMember::UserTag);
    return found == members.end() ? nullptr : &*found;
}

// Builds a member's entry from his account as it is now. The rank has to be passed in, because it
// is kept in the alliance's record and not in the account.
AllianceMember Alliances::MemberFor(const Classes::User& user, AllyRank rank) const
{
    QString online = u"0"_s;
    // Someone not connected shows the time he left. If he hasn't been seen leaving since the
    // server started, an hour before now stands in, which also makes him appear as Disconnect.
    if (!m_server.PeerOf(user.Tag))
        online = Dates::Format(m_lastSeen.value(user.Tag, m_server.clock.Now().addSecs(-3600)));
    return {.UserName = user.Uname,
            .UserTag = user.Tag,
            .AvatarFrame = user.Frames.ActiveAvatarFrame,
            .AvatarPicture = user.ProfilePicture,
            .Trophy = user.Cup.CurrentCup,
            .Level = user.Level.Level,
            .OnlineTime = online,
            .PlayerState = online == u"0" ? Enums::PlayerState::InLobby : Enums::PlayerState::Disconnect,
            .Rank = rank};
}

// Returns a copy whose members are rebuilt from their accounts, with their ranks carried over.
// Bots without an account keep the figures they were seeded with. The stored record isn't touched,
// so changes must go to the alliance itself and not to this copy.
Classes::AllianceClass Alliances::Current(const Alliance& alliance) const
{
    Classes::AllianceClass record = alliance.record;
    Accounts& accounts = m_server.Get<Accounts>();
    for (AllianceMember& member : record.Members) {
        if (const Classes::User* user = accounts.ByTag(member.UserTag))
            member = MemberFor(*user, member.Rank);
    }
    return record;
}

Classes::AllianceClass Alliances::Of(const Classes::User& user) const
{
    const Alliance* alliance = OfUser(user);
    // A player without an alliance gets an empty record rather than an error.
    return alliance ? Current(*alliance) : Classes::AllianceClass{};
}

// Sends one event to the members who are connected, the one who caused it included; those away get
// nothing later. The kind tells the client how to read the payload, which may be JSON or, for
// "ChangedBadge", a plain name.
void Alliances::Tell(const Alliance& alliance, const QString& kind, const QString& payload)
{
    for (const AllianceMember& member : alliance.record.Members) {
        if (Peer* peer = m_server.PeerOf(member.UserTag))
            peer->Send(u"AllianceWork"_s, {peer->System(kind), peer->System(payload)});
    }
}

// Sends the whole list of open requests, not the difference, to connected members from R3 up.
// Those are the ranks that MembershipWork lets decide.
void Alliances::TellOfficers(const Alliance& alliance)
{
    for (const AllianceMember& member : alliance.record.Members) {
        Peer* peer = m_server.PeerOf(member.UserTag);
        if (peer && RankValue(member.Rank) >= RankValue(AllyRank::R3))
            peer->Send(u"UpdateMmRequests"_s, {peer->Personal(alliance.record.MembershipRequests)});
    }
}

void Alliances::GetAllianceList(Peer& peer, const Message&)
{
    QList<Classes::AllianceListDto> list;
    for (const Alliance& alliance : m_alliances) {
        const Classes::AllianceClass record = Current(alliance);
        int trophies = 0;
        // The sum uses the refreshed entries, so it follows the accounts. Members with 900, 420
        // and 180 trophies make 1500.
        for (const AllianceMember& member : record.Members)
            trophies += member.Trophy;
        // Points into this turn's local record, so it may be used only until the loop moves on.
        // With no R5 among the members the leader's name is left empty.
        const AllianceMember* leader = nullptr;
        for (const AllianceMember& member : record.Members) {
            if (member.Rank == AllyRank::R5)
                leader = &member;
        }
        list.append({.Id = record.Id,
                     .Leader = leader ? leader->UserName : QString(),
                     .Name = record.Name,
                     .Tag = record.Tag,
                     .Flag = record.Flag,
                     .Notice = record.Notice,
                     .Trophy = QString::number(trophies),
                     .Level = record.Level.Level,
                     .JoinType = record.JoinType,
                     .JoinRequiredTrophy = record.JoinRequiredTrophy,
                     .CurrentCapacity = int(record.Members.size()),
                     .MaxCapacity = record.MaxCapacity});
    }
    peer.Send(u"ResultGetAllianceList"_s, {peer.Personal(list)});
}

// Enters the player on both sides, in the member list and in his account. It checks nothing: the
// callers must have made sure that there is a free place and that he has no alliance.
void Alliances::AddMember(Alliance& alliance, Classes::User& user)
{
    const AllianceMember member = MemberFor(user, AllyRank::R1);
    alliance.record.Members.append(member);
    // He may have a request waiting here even when he joins directly, if the alliance was opened
    // after he asked. Requests he left with other alliances stay there, and MembershipWork clears
    // them when an officer takes them up.
    alliance.record.MembershipRequests.removeIf(
        [&](const Classes::MembershipRequests& request) { return request.UserTag == user.Tag; });
    user.Alliance.AllianceId = alliance.record.Id;
    // The coins are paid once per account: the flag is cleared here, so leaving and joining again
    // brings nothing. With 200 set by the constructor, a balance of 50 becomes 250.
    if (user.Alliance.FirstJoin) {
        user.Alliance.FirstJoin = false;
        user.Coin += m_server.Get<Catalogue>().settings.ConfigData.AllianceRq.ValueFirstJoinReward;
    }
    // The newcomer hears of himself through his own answer.
    for (const AllianceMember& other : alliance.record.Members) {
        Peer* peer = m_server.PeerOf(other.UserTag);
        if (peer && other.UserTag != user.Tag)
            peer->Send(u"AllianceWork"_s, {peer->System(u"NewMemberJoined"_s), peer->System(member)});
    }
}

void Alliances::JoinAlliance(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto refuse = [&](const QString& code) {
        peer.Send(u"ResultJoinAlliance"_s, {peer.Personal(Reply(u"Error"_s, code))});
    };
    Alliance* alliance = ById(request.Personal(0));
    // The alliance is looked up first, but a player who has one already is told so even if the id
    // is unknown. The null test must stay ahead of the reference to the record below.
    if (!user.Alliance.AllianceId.isEmpty())
        return refuse(u"AlreadyInAlliance"_s);
    if (!alliance)
        return refuse(u"AllianceNotFound"_s);
    Classes::AllianceClass& record = alliance->record;
    if (record.Members.size() >= record.MaxCapacity)
        return refuse(u"AllianceFill"_s);
    // The threshold is kept as text; toInt gives 0 for what isn't a number, which then sets no
    // lower limit above zero. A player with exactly the required number gets in.
    if (user.Cup.CurrentCup < record.JoinRequiredTrophy.toInt())
        return refuse(u"LowTrophy"_s);
    // The account is sent after AddMember, so it already holds the alliance's id and the coins of
    // a first join.
    if (record.JoinType == u"Open") {
        AddMember(*alliance, user);
        peer.Send(u"ResultJoinAlliance"_s, {peer.Personal(Reply(u"Successful"_s, u"Open"_s, record.Name)),
                                            peer.Personal(user), peer.Personal(Current(*alliance))});
        return;
    }
    // One open request per player and alliance; without this, asking twice would show him twice in
    // the officers' list.
    const bool asked = std::ranges::any_of(
        record.MembershipRequests, [&](const Classes::MembershipRequests& entry) { return entry.UserTag == user.Tag; });
    if (asked)
        return refuse(u"DuplicateRqJoin"_s);
    record.MembershipRequests.append({.UserTag = user.Tag, .SubmitDate = Dates::Format(m_server.clock.Now())});
    peer.Send(u"ResultJoinAlliance"_s, {peer.Personal(Reply(u"Successful"_s, u"ApplyJoin"_s, record.Name))});
    // Officers who are away aren't told now, and find the request when they ask for the list
    // through GetMembershipData.
    for (const AllianceMember& member : record.Members) {
        Peer* officer = m_server.PeerOf(member.UserTag);
        if (officer && RankValue(member.Rank) >= RankValue(AllyRank::R3))
            officer->Send(u"AllianceWork"_s,
                          {officer->System(u"NewJoinRequest"_s), officer->System(record.MembershipRequests)});
    }
}

// Founds an alliance with the sender as its R5 and only member. All refusals come before the gems
// are taken, so a failed attempt costs nothing.
void Alliances::CreateNewAlliance(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto data = request.Personal<Classes::CreateAllianceData>(0);
    const Classes::AllianceConfigs& rules = m_server.Get<Catalogue>().settings.ConfigData.AllianceRq;
    const auto refuse = [&](const QString& code) {
        peer.Send(u"ResultCreateNewAlliance"_s, {peer.Personal(Reply(u"Error"_s, code))});
    };
    if (user.Level.Level < rules.RqLvCreateAlliance)
        return refuse(u"RequiredLevel"_s);
    if (!user.Alliance.AllianceId.isEmpty())
        return refuse(u"AlreadyInAlliance"_s);
    if (data.AllianceName.size() < 3)
        return refuse(u"SmallName"_s);
    if (data.AllianceTag.size() < 2)
        return refuse(u"SmallTag"_s);
    if (data.AllianceNotice.size() < 50)
        return refuse(u"SmallNotice"_s);
    if (!IsWithinBounds(data, true))
        return refuse(u"InvalidData"_s);
    // Checked as it is kept.
    const QString tag = data.AllianceTag.toUpper();
    // Names are compared without regard to case. Tags can be compared exactly since the stored
    // ones are upper-case: "wolf" becomes "WOLF" and clashes with NightWolves.
    const bool taken = std::ranges::any_of(m_alliances, [&](const Alliance& alliance) {
        return alliance.record.Name.compare(data.AllianceName, Qt::CaseInsensitive) == 0 || alliance.record.Tag == tag;
    });
    if (taken)
        return refuse(u"DuplicateNameOrTag"_s);
    if (user.Gem < rules.CurrencyCreateAlliance)
        return refuse(u"GemLow"_s);
    user.Gem -= rules.CurrencyCreateAlliance;
    // What the client sends is brought into form: any join type other than "Open" becomes
    // "ApplyToJoin", and a threshold such as "-5" or "abc" becomes "0".
    Classes::AllianceClass record{.Id = u"ally-%1"_s.arg(++m_lastId),
                                  .Creator = user.Tag,
                                  .Name = data.AllianceName,
                                  .Tag = tag,
                                  .Flag = data.AllianceFlag,
                                  .Notice = data.AllianceNotice,
                                  .Level = {.Level = 1},
                                  .JoinType = data.AllianceJoinType == u"Open" ? u"Open"_s : u"ApplyToJoin"_s,
                                  .JoinRequiredTrophy = QString::number(std::max(0, data.RequiredTrophy.toInt())),
                                  .MaxCapacity = kCapacity,
                                  .Members = {MemberFor(user, AllyRank::R5)}};
    m_alliances.push_back({std::move(record)});
    // The id is read back from the stored alliance because the local record has been moved from.
    user.Alliance.AllianceId = m_alliances.back().record.Id;
    peer.Send(u"ResultCreateNewAlliance"_s,
              {peer.Personal(Reply(u"Successful"_s)), peer.Personal(user), peer.Personal(Current(m_alliances.back()))});
}

// Rewrites name, notice and conditions of entry, for R4 and above. A tag in the request is
// ignored.
void Alliances::ChangeAllianceData(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto data = request.Personal<Classes::CreateAllianceData>(0);
    Alliance* alliance = OfUser(user);
    const auto refuse = [&](const QString& code) {
        peer.Send(u"ResultChangeAllianceData"_s, {peer.Personal(Reply(u"Error"_s, code))});
    };
    // Stays null both without an alliance and when the record doesn't list the sender, so the one
    // test below covers both and also guards the later use of alliance.
    const AllianceMember* self = alliance ? MemberOf(*alliance, user.Tag) : nullptr;
    if (!self || RankValue(self->Rank) < RankValue(AllyRank::R4))
        return refuse(u"InvalidData"_s);
    if (data.AllianceName.size() < 3)
        return refuse(u"SmallName"_s);
    if (data.AllianceNotice.size() < 50)
        return refuse(u"SmallNotice"_s);
    if (!IsWithinBounds(data, false))
        return refuse(u"InvalidData"_s);
    Classes::AllianceClass& record = alliance->record;
    QString paid;
    // Only a new name costs gems, and a change of case counts as one. The balance is tested before
    // any field is written, so "GemLow" leaves notice and conditions as they were too. An empty
    // paid in the answer means nothing was charged.
    if (data.AllianceName != record.Name) {
        const int price = m_server.Get<Catalogue>().settings.ConfigData.AllianceRq.CurrencyChangeAllianceName;
        if (user.Gem < price)
            return refuse(u"GemLow"_s);
        user.Gem -= price;
        paid = u"Gem"_s;
    }
    record.Name = data.AllianceName;
    record.Notice = data.AllianceNotice;
    record.JoinType = data.AllianceJoinType == u"Open" ? u"Open"_s : u"ApplyToJoin"_s;
    record.JoinRequiredTrophy = QString::number(std::max(0, data.RequiredTrophy.toInt()));
    // The sender is a member as well, so he receives this event ahead of his own answer.
    Tell(*alliance, u"ChangeData"_s, Json::Write(record));
    peer.Send(u"ResultChangeAllianceData"_s, {peer.Personal(Reply(u"Successful"_s, paid)), peer.Personal(user)});
}

void Alliances::ChangeAllianceBadge(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    // Of the whole request only the badge's name is used; the flag and its colour stay as they
    // are.
    const QString badge = request.Personal<Classes::CreateAllianceData>(0).AllianceFlag.Badge;
    Alliance* alliance = OfUser(user);
    const auto refuse = [&](const QString& code) {
        peer.Send(u"ResultChangeAllianceBadge"_s, {peer.Personal(Reply(u"Error"_s, code))});
    };
    const AllianceMember* self = alliance ? MemberOf(*alliance, user.Tag) : nullptr;
    if (!self || RankValue(self->Rank) < RankValue(AllyRank::R4))
        return refuse(u"InvalidData"_s);
    const QList<Classes::AllianceBadges>& catalogue = m_server.Get<Catalogue>().additional.AllianceBadges;
    const auto found = std::ranges::find(catalogue, badge, &Classes::AllianceBadges::NameEn);
    if (found == catalogue.end())
        return refuse(u"BadgeNotFound"_s);
    const bool gems = found->CurrencyType == Words::Currency::Gem;
    // For a free badge this refers to the coins, but they are neither tested nor changed. A Night
    // badge takes 8 gems, a Crown one 300 coins.
    int& balance = gems ? user.Gem : user.Coin;
    if (found->CurrencyType != Words::Currency::Free) {
        if (balance < found->Currency)
            return refuse(gems ? u"GemLow"_s : u"CoinLow"_s);
        balance -= found->Currency;
    }
    alliance->record.Flag.Badge = badge;
    Tell(*alliance, u"ChangedBadge"_s, badge);
    peer.Send(u"ResultChangeAllianceBadge"_s,
              {peer.Personal(Reply(u"Successful"_s, Words::Text(found->CurrencyType))), peer.Personal(user)});
}

// Moves a member one rank up or down, with step being 1 or -1. Both directions share the rules and
// differ in the names of the answer and the event.
void Alliances::ChangeRank(Peer& peer, const Message& request, int step)
{
    const QString target = step > 0 ? u"ResultIncreaseAllyRank"_s : u"ResultDecreaseAllyRank"_s;
    Alliance* alliance = OfUser(peer.User());
    AllianceMember* self = alliance ? MemberOf(*alliance, peer.User().Tag) : nullptr;
    AllianceMember* member = alliance ? MemberOf(*alliance, request.Personal(0)) : nullptr;
    const auto answer = [&](bool ok) { peer.Send(target, {ok ? u"True"_s : u"False"_s}); };
    // Both pointers come from the same list, so comparing them finds out someone who names
    // himself.
    if (!self || !member || member == self)
        return answer(false);
    const int own = RankValue(self->Rank);
    const int next = RankValue(member->Rank) + step;
    int r4 = 0;
    for (const AllianceMember& other : alliance->record.Members)
        r4 += other.Rank == AllyRank::R4;
    // Officers act only below themselves; the leader alone names R4s, four at most.
    const bool allowed =
        own >= 4 && RankValue(member->Rank) < own && next >= 1 && next < own && (next != 4 || (own == 5 && r4 < 4));
    if (!allowed)
        return answer(false);
    member->Rank = AllyRank(next);
    // The stored entry serves for bots without an account; for others the event shows the figures
    // of the account, with the new rank.
    const AllianceMember changed = *member;
    answer(true);
    Accounts& accounts = m_server.Get<Accounts>();
    const Classes::User* user = accounts.ByTag(changed.UserTag);
    Tell(*alliance, step > 0 ? u"AllyMemberRankUp"_s : u"AllyMemberRankDown"_s,
         Json::Write(user ? MemberFor(*user, changed.Rank) : changed));
}

void Alliances::Depart(Alliance& alliance, const QString& tag, const QString& kind)
{
    AllianceMember* member = MemberOf(alliance, tag);
    if (!member)
        return;
    // Written out while the entry is still in the list, since removing it makes the pointer
    // useless.
    const QString payload = Json::Write(*member);
    // The one who goes hears it too, so that his client lets go of the alliance.
    Tell(alliance, kind, payload);
    alliance.record.Members.removeIf([&](const AllianceMember& entry) { return entry.UserTag == tag; });
    if (Classes::User* user = m_server.Get<Accounts>().ByTag(tag))
        user->Alliance.AllianceId = u""_s;
}

void Alliances::KickAllyMember(Peer& peer, const Message& request)
{
    Alliance* alliance = OfUser(peer.User());
    const AllianceMember* self = alliance ? MemberOf(*alliance, peer.User().Tag) : nullptr;
    const AllianceMember* member = alliance ? MemberOf(*alliance, request.Personal(0)) : nullptr;
    // The other's rank must be strictly lower: an R4 can't remove another R4, and the R5 can't be
    // removed by anyone.
    const bool allowed = self && member && self != member && RankValue(self->Rank) >= 4 &&
                         RankValue(member->Rank) < RankValue(self->Rank);
    peer.Send(u"ResultKickAllyMember"_s, {allowed ? u"True"_s : u"False"_s});
    if (allowed)
        Depart(*alliance, member->UserTag, u"AllyMemberKickedOut"_s);
}

void Alliances::LeaveFromAlliance(Peer& peer, const Message&)
{
    Alliance* alliance = OfUser(peer.User());
    const AllianceMember* self = alliance ? MemberOf(*alliance, peer.User().Tag) : nullptr;
    // The leader can't leave: ChangeRank makes no one an R5, so the alliance would stay without
    // one. His way out is RemoveAlliance, once he is alone.
    if (!self || self->Rank == AllyRank::R5) {
        peer.Send(u"ResultLeaveFromAlliance"_s, {peer.Personal(u"False"_s)});
        return;
    }
    // Sent before Depart, so the client has its answer when the event about its own departure
    // arrives.
    peer.Send(u"ResultLeaveFromAlliance"_s, {peer.Personal(u"True"_s)});
    Depart(*alliance, peer.User().Tag, u"AllyMemberLeaved"_s);
}

// Dissolves an alliance whose leader is its last member, so there is no one else to tell. Open
// requests vanish with the record.
void Alliances::RemoveAlliance(Peer& peer, const Message&)
{
    Alliance* alliance = OfUser(peer.User());
    const AllianceMember* self = alliance ? MemberOf(*alliance, peer.User().Tag) : nullptr;
    if (!self || self->Rank != AllyRank::R5 || alliance->record.Members.size() > 1) {
        peer.Send(u"ResultRemoveAlliance"_s, {peer.Personal(u"False"_s)});
        return;
    }
    // Copied because erasing destroys or overwrites the record that alliance points to, while the
    // comparison still needs the id.
    const QString id = alliance->record.Id;
    peer.User().Alliance.AllianceId = u""_s;
    std::erase_if(m_alliances, [&](const Alliance& entry) { return entry.record.Id == id; });
    peer.Send(u"ResultRemoveAlliance"_s, {peer.Personal(u"True"_s)});
}

// Lists the open requests with the applicants' present figures, which the stored requests lack:
// they hold just the tag and the date. A request whose tag has no account is left out of the list
// but stays in the record.
void Alliances::GetMembershipData(Peer& peer, const Message&)
{
    Alliance* alliance = OfUser(peer.User());
    const AllianceMember* self = alliance ? MemberOf(*alliance, peer.User().Tag) : nullptr;
    if (!self || RankValue(self->Rank) < RankValue(AllyRank::R3)) {
        peer.Send(u"ResultGetAllyMemeberShipData"_s, {u"False"_s});
        return;
    }
    QList<Classes::MmApprovalDto> list;
    Accounts& accounts = m_server.Get<Accounts>();
    for (const Classes::MembershipRequests& entry : alliance->record.MembershipRequests) {
        if (const Classes::User* user = accounts.ByTag(entry.UserTag)) {
            list.append({.UserName = user->Uname,
                         .UserTag = user->Tag,
                         .Trophy = QString::number(user->Cup.CurrentCup),
                         .Level = QString::number(user->Level.Level),
                         .AvatarFrame = user->Frames.ActiveAvatarFrame,
                         .Profile = user->ProfilePicture,
                         .Gender = user->Gender,
                         .CreateDate = entry.SubmitDate});
        }
    }
    peer.Send(u"ResultGetAllyMemeberShipData"_s, {u"True"_s, peer.Personal(list)});
}

// Settles one request, by confirming or rejecting it. Once the request is found, every path below
// takes it off the list, even those that end in an error, so the applicant has to ask again.
void Alliances::MembershipWork(Peer& peer, const Message& request)
{
    const QString work = request.Personal(0);
    const QString tag = request.Personal(1);
    // The applicant's tag goes back in Data2, so that the client can tell which request the answer
    // is about.
    const auto answer = [&](const QString& result, const QString& data) {
        peer.Send(u"ResultAllianceMemberShipWork"_s, {peer.Personal(Reply(result, data, tag))});
    };
    Alliance* alliance = OfUser(peer.User());
    const AllianceMember* self = alliance ? MemberOf(*alliance, peer.User().Tag) : nullptr;
    if (!self || RankValue(self->Rank) < RankValue(AllyRank::R3))
        return answer(u"Error"_s, u"AllianceNotFound"_s);
    // An unknown word is refused before the request is looked at, so it can't remove one.
    if (work != u"ConfirmMemberShip" && work != u"RejectMemberShip")
        return answer(u"Error"_s, u"InvalidWorkType"_s);
    Classes::AllianceClass& record = alliance->record;
    const bool asked = std::ranges::any_of(
        record.MembershipRequests, [&](const Classes::MembershipRequests& entry) { return entry.UserTag == tag; });
    if (!asked)
        return answer(u"Error"_s, u"RqNotFound"_s);
    const auto drop = [&] {
        record.MembershipRequests.removeIf(
            [&](const Classes::MembershipRequests& entry) { return entry.UserTag == tag; });
        TellOfficers(*alliance);
    };
    Classes::User* user = m_server.Get<Accounts>().ByTag(tag);
    if (!user) {
        drop();
        return answer(u"Error"_s, u"TargetUserNotFound"_s);
    }
    // Comes before the tests of alliance and places, so a rejection succeeds whether or not the
    // applicant could still be admitted.
    if (work == u"RejectMemberShip") {
        drop();
        return answer(u"Successful"_s, u"RqRejected"_s);
    }
    // He may have joined another alliance after asking here. Admitting him would overwrite the id
    // in his account and leave him listed in both.
    if (!user->Alliance.AllianceId.isEmpty()) {
        drop();
        return answer(u"Error"_s, u"UserInAnotherAlliance"_s);
    }
    if (record.Members.size() >= record.MaxCapacity) {
        drop();
        return answer(u"Error"_s, u"AllianceFill"_s);
    }
    // AddMember removes the request itself, so only the officers' lists need refreshing here.
    AddMember(*alliance, *user);
    TellOfficers(*alliance);
    answer(u"Successful"_s, u"RqAccpeted"_s);
    // The applicant didn't send this message, so his account and the alliance are sent to him
    // apart, if he is connected.
    if (Peer* applicant = m_server.PeerOf(tag))
        applicant->Send(u"ResultAllianceRqAccepted"_s,
                        {applicant->Personal(*user), applicant->Personal(Current(*alliance))});
}

// Sends a letter from an officer to every member's mailbox, at most one per waiting time for the
// whole alliance, with an optional paid notification.
void Alliances::SendLetter(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    // The argument is a JSON array of title, text and "True" for a notification. Broken JSON gives
    // an empty array whose missing parts read as empty strings, so it ends as "EmptyTitle" and
    // needs no test of its own.
    const QJsonArray parts = QJsonDocument::fromJson(request.Personal(0).toUtf8()).array();
    const QString title = parts.at(0).toString();
    const QString text = parts.at(1).toString();
    const bool notify = parts.at(2).toString() == u"True";
    const auto refuse = [&](const QString& code, const QString& data2 = {}) {
        peer.Send(u"ResultSendNewAllianceLetter"_s, {peer.Personal(Reply(u"Error"_s, code, data2))});
    };
    Alliance* alliance = OfUser(user);
    const AllianceMember* self = alliance ? MemberOf(*alliance, user.Tag) : nullptr;
    if (!alliance)
        return refuse(u"AllianceNotFound"_s);
    if (!self || RankValue(self->Rank) < RankValue(AllyRank::R3))
        return refuse(u"UnauthorizedAccess"_s);
    // Both ends of the ranges are allowed: 5 to 20 characters for the title, 50 to 600 for the
    // text. An empty field gets a code different from that of a short one.
    if (title.size() < 5)
        return refuse(title.isEmpty() ? u"EmptyTitle"_s : u"LowTitle"_s);
    if (title.size() > 20)
        return refuse(u"HighTitle"_s);
    if (text.size() < 50)
        return refuse(text.isEmpty() ? u"EmptyLetterMessage"_s : u"LowLetterMessage"_s);
    if (text.size() > 600)
        return refuse(u"HighLetterMessage"_s);
    const QDateTime now = m_server.clock.Now();
    Classes::AllianceClass& record = alliance->record;
    // A stored time that can't be parsed sets no wait. The refusal carries the time from which the
    // next letter may go.
    if (const QDateTime next = Dates::Parse(record.NextLetterSendTime); next.isValid() && now < next)
        return refuse(u"LimitTime"_s, record.NextLetterSendTime);
    QString paid;
    if (notify) {
        // The price is one text holding currency and amount: "Gem,5" takes 5 gems. With an amount
        // of 0, or one that isn't a number, nothing is charged and paid stays empty.
        const QString option = m_server.Get<Catalogue>().settings.ConfigData.AllianceRq.CurrencyAllianceLetterNotif;
        const bool gems = option.section(u',', 0, 0) == u"Gem";
        const int price = option.section(u',', 1, 1).toInt();
        int& balance = gems ? user.Gem : user.Coin;
        if (price > 0) {
            if (balance < price)
                return refuse(gems ? u"GemLow"_s : u"CoinLow"_s);
            balance -= price;
            paid = gems ? u"Gem"_s : u"Coin"_s;
        }
    }
    // Set after the last possible refusal, so a letter that fails doesn't start the wait. It is
    // kept in the alliance's record and so holds back the other officers too.
    record.NextLetterSendTime = Dates::Format(now.addSecs(60 * kLetterWaitMinutes));
    // Letters draw on the same counter as alliances: after "ally-3" comes "ally-letter-4". The
    // sender reads like "Shirin [WOLF]".
    const Classes::Letters letter{.MessageId = u"ally-letter-%1"_s.arg(++m_lastId),
                                  .Title = title,
                                  .ProfileIcon = user.ProfilePicture,
                                  .Sender = u"%1 [%2]"_s.arg(user.Uname, record.Tag),
                                  .SubmitDate = Dates::Format(now),
                                  .Message = text};
    // This account is written out before the letter is added to it; the sender then gets the
    // letter like the other members, in the loop below.
    peer.Send(u"ResultSendNewAllianceLetter"_s, {peer.Personal(Reply(u"Successful"_s, paid)), peer.Personal(user)});
    Accounts& accounts = m_server.Get<Accounts>();
    for (const AllianceMember& member : record.Members) {
        if (Peer* other = m_server.PeerOf(member.UserTag)) {
            // Kept in the account too, so that the mailbox's reads and deletes find it.
            other->User().Letters.append(letter);
            other->Send(u"NewAllianceLetter"_s, {other->System(letter), other->System(record.NextLetterSendTime)});
        } else if (Classes::User* away = accounts.ByTag(member.UserTag))
            away->Letters.append(letter);
    }
    // Announced once per letter, not once per member.
    if (notify)
        emit m_server.announced(u"Alliance letter pushed to the members of "_s + record.Tag + u": "_s + title);
}

} // namespace Standin
