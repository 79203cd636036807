/*
 * Keeps the friendly lobbies in one list, answers the requests to browse, create and join, and
 * tells those browsing when an entry changes. A request to create or join first passes a refusal
 * check that gives the error word or nothing; only then is the player charged or seated, answered
 * and announced through `entered`. Opening, admitting, dismissing and removing end or begin in
 * Notify, which also keeps the voice channel in step. Browsing opens the bots' standing lobbies
 * and starts the timer that stirs them, until CloseBotLobbies stops both.
 */
#include "standin/matchmaking/Lobbies.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Text.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/game/Scenario.h"
#include "standin/matchmaking/BotPool.h"
#include "standin/matchmaking/Entry.h"
#include "standin/voice/VoiceServer.h"
#include "wire/CPrefs.h"
#include "wire/records/Account.h"
#include "wire/records/Reply.h"

namespace Standin {

namespace {

using Classes::CallBackResult;
using Classes::CreatorLobbyData;

// The plan of one standing lobby. `players` counts the creator, so 1 means that nobody else is
// seated when it opens.
struct BotLobby
{
    int players = 1;
    bool isLocked = false;
    bool filtersAge = false;
    int minimumLevel = 1;
};

/// How often the bots' lobbies change while nobody is in them.
constexpr auto kStirInterval = 9s;
/// Of a change, the chances that the creator gives up, and that a bot comes in; else one leaves. A lobby that fills
/// starts, and leaves the list too.
constexpr double kLobbyCloses = 0.1;
constexpr double kBotComes = 0.55;

// The index here is the slot kept in Lobby::botSlot, by which OpenBotLobbies sees which plan has
// no lobby standing. A plan's `players` has to stay below the number of roles in the scenarios
// played, as the lobby is filled by that count alone.
constexpr std::array kBotLobbies{BotLobby{.players = 7}, BotLobby{.players = 3, .isLocked = true},
                                 BotLobby{.players = 5, .filtersAge = true}, BotLobby{.players = 2, .minimumLevel = 5},
                                 BotLobby{.players = 1, .isLocked = true}};

// Subtracts years of the Solar Hijri calendar, so the birthday within the year plays no part. In
// 1402 an AgeYear of 1391 gives 11 and Under12, while 1390 gives 12 and already Under18.
Enums::AgeGroup AgeGroupOf(const Classes::User& user, const Clock& clock)
{
    const int age = Dates::ToSolarHijri(clock.Now().date()).year - user.AgeYear;
    return age < 12 ? Enums::AgeGroup::Under12 : age < 18 ? Enums::AgeGroup::Under18 : Enums::AgeGroup::Over18;
}

// Both ends of each range count as valid. Two upper limits come from the form itself: with 4
// challenges in all, 5 a day are refused, and the defence may not last longer than the talk. A
// creator cannot demand a level above his own, and a locked lobby needs a password of digits.
bool IsValid(const CreatorLobbyData& form, const Classes::FriendlyScenarioData& limits, int creatorLevel)
{
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    return std::ranges::count(limits.ScenarioMode, form.ScenarioModeEn, &Classes::ScenarioMode::ModeEn) > 0 &&
           within(form.MinimumLevel, 1, creatorLevel) &&
           within(form.TotChallenges, limits.TotalChallengeRange.Minimum, limits.TotalChallengeRange.Maximum) &&
           within(form.DayChallenges, limits.DayChallengeRange.Minimum, form.TotChallenges) &&
           within(form.TalkTime, limits.TalkTimeRange.Minimum, limits.TalkTimeRange.Maximum) &&
           within(form.DefenceTime, limits.DefenceTimeRange.Minimum, form.TalkTime) &&
           (!form.LockMode || (!form.LobbyPassword.isEmpty() && Utility::IsDigitsOnly(form.LobbyPassword)));
}

} // namespace

Lobbies::Lobbies(Server& server)
    : m_server(server)
{
    server.On(u"GetFriendlyLobbies"_s, this, &Lobbies::GetFriendlyLobbies);
    server.On(u"CreateFriendlyLobby"_s, this, &Lobbies::CreateFriendlyLobby);
    server.On(u"JoinFriendlyLobby"_s, this, &Lobbies::JoinFriendlyLobby);
    server.On(u"RemoveFriendlyLobbiesPage"_s,
              [this](Peer& peer, const Message&) { m_browsing.remove(peer.User().Tag); });
    // Otherwise the tag of a player who is gone would stay among those browsing and be addressed
    // at every later change.
    connect(&server, &Server::left, this, [this](const Peer& peer) { m_browsing.remove(peer.User().Tag); });
}

QList<Classes::LobbyDisplayInformation> Lobbies::Listed() const
{
    QList<Classes::LobbyDisplayInformation> listed;
    for (const Lobby& lobby : m_lobbies)
        listed.append(lobby.data.Information);
    return listed;
}

// The pointer leads into a std::list, whose elements keep their address while others come and go.
// LobbyRooms' coroutines hold a Lobby& across their waits, so a container that moves its elements
// would not do here.
Lobby* Lobbies::ById(const QString& roomId)
{
    const auto found = std::ranges::find(m_lobbies, roomId, &Lobby::Id);
    return found == m_lobbies.end() ? nullptr : &*found;
}

// Finds referees as well as players, since Lobby::Member looks through both.
Lobby* Lobbies::Of(const QString& memberTag)
{
    const auto found = std::ranges::find_if(m_lobbies, [&](Lobby& lobby) { return lobby.Member(memberTag); });
    return found == m_lobbies.end() ? nullptr : &*found;
}

void Lobbies::Publish(const Lobby& lobby)
{
    Notify(u"UpdateData"_s, lobby);
}

// The notice and the release of the bots need the lobby whole, so erasing it comes last.
// Afterwards the caller's reference is dead, and the lobby's scopes are gone with it.
void Lobbies::Remove(const Lobby& lobby)
{
    Notify(u"Remove"_s, lobby);
    m_server.Get<BotPool>().Release(lobby.Tags());
    // Compares addresses, so that exactly this element goes.
    m_lobbies.remove_if([&](const Lobby& other) { return &other == &lobby; });
}

void Lobbies::CloseBotLobbies()
{
    // Cleared before anything else, as OpenBotLobbies would otherwise fill the empty slots again
    // at the next look at the list.
    m_keepsBotLobbies = false;
    m_stir.Clear();
    for (auto next = m_lobbies.begin(); next != m_lobbies.end();) {
        // Steps on before the removal, which invalidates the iterator of the erased element. What
        // decides is that no person is in the lobby, so a bots' lobby that a player has joined
        // stays.
        const Lobby& lobby = *next++;
        if (m_server.Get<BotPool>().People(lobby.Tags()).isEmpty())
            Remove(lobby);
    }
}

// Without a payload the message carries the kind alone, not a second, empty argument.
void Lobbies::Tell(const Lobby& lobby, const QString& kind, const QString& payload)
{
    SendSystem(m_server, lobby.Tags(), u"FriendlyLobbyWork"_s,
               payload.isEmpty() ? QStringList{kind} : QStringList{kind, payload});
}

// Does not look at the capacity: JoinRefusal and SeatsForBots are there to be asked beforehand.
void Lobbies::Admit(Lobby& lobby, const Classes::User& user)
{
    // Taken before the newcomer is seated, so that he gets no notice of his own coming; a person
    // receives the whole lobby in the answer to his request.
    const QStringList others = lobby.Tags();
    lobby.AddPlayer(user);
    SendSystem(m_server, others, u"FriendlyLobbyWork"_s, {u"NewPlayerJoined"_s, Json::Write(*lobby.Member(user.Tag))});
    Publish(lobby);
}

void Lobbies::Dismiss(Lobby& lobby, const QString& tag, const QString& kind)
{
    // A copy, because RemoveMember erases the record and the notice still needs it. The tag must
    // belong to a member, as the pointer is not tested.
    const Classes::FriendlyUserData member = *lobby.Member(tag);
    lobby.RemoveMember(member.UserTag);
    // The start was allowed for a full lobby with everyone ready, which no longer holds once
    // somebody has gone.
    lobby.countdown.Clear();
    m_server.Get<BotPool>().Release({member.UserTag});
    // Comes after the removal, so the one dismissed is not among those told; Expel informs him by
    // a message of its own.
    Tell(lobby, kind, Json::Write(member));
    Publish(lobby);
}

bool Lobbies::MakeRoom(Lobby& lobby)
{
    // Turning a bot out now would stop the countdown through Dismiss.
    if (lobby.IsStarting())
        return false;
    // Runs over a copy of the tags, as Dismiss changes the list of players. IsFull is asked again
    // for each one, so the bots after the first to go keep their seats. The creator stays even if
    // he is a bot, since the lobby needs its owner.
    for (const QString& tag : lobby.PlayerTags()) {
        if (lobby.IsFull() && tag != lobby.CreatorTag() && m_server.Get<BotPool>().IsBot(tag))
            Dismiss(lobby, tag, u"PlayerLeavedRoom"_s);
    }
    return !lobby.IsFull();
}

// With 10 seats and 8 players it gives 2, or 1 while a person is not ready. In a full lobby with
// such a person it gives -1, so callers have to test for more than zero. The creator is passed
// over because he never has to get ready.
qsizetype Lobbies::SeatsForBots(const Lobby& lobby) const
{
    qsizetype free = lobby.data.Information.MaxCapacity - lobby.data.PlayersInRoom.size();
    const BotPool& bots = m_server.Get<BotPool>();
    for (const Classes::FriendlyUserData& member : lobby.data.PlayersInRoom) {
        if (!member.IsReady && member.UserTag != lobby.CreatorTag() && !bots.IsBot(member.UserTag))
            return free - 1;
    }
    return free;
}

void Lobbies::GetFriendlyLobbies(Peer& peer, const Message&)
{
    // Taken out while the bots' lobbies open and put back afterwards: the new ones are in the list
    // sent below, and their notices would otherwise reach him ahead of it.
    m_browsing.remove(peer.User().Tag);
    OpenBotLobbies();
    m_browsing.insert(peer.User().Tag);

    const QList<Classes::ScenariosData>& scenarios = m_server.Get<Catalogue>().settings.ScenariosData;
    peer.Send(u"ResultGetFriendlyLobbies"_s, {peer.Personal(Listed()), peer.Personal(scenarios)});
}

void Lobbies::CreateFriendlyLobby(Peer& peer, const Message& request)
{
    const auto answer = [&](const CallBackResult& result) {
        peer.Send(u"ResultCreateFriendlyLobby"_s, {peer.Personal(result)});
    };
    const auto form = request.Personal<CreatorLobbyData>(0);
    if (const QString refusal = CreationRefusal(peer.User(), form); !refusal.isEmpty()) {
        answer({.Result = u"Error"_s, .Data = refusal});
        return;
    }

    // Not null, as CreationRefusal has just found the same scenario.
    const Classes::ScenariosData& scenario = *Offered(form.ScenarioNameEn);
    // Before Open, so that the creator is not sent the notice of his own lobby.
    m_browsing.remove(peer.User().Tag);
    Charge(m_server, peer, scenario.FriendlyData.FriendlyPrize);
    Lobby& lobby = Open(peer.User(), scenario, form);
    answer({.Result = u"FriendlyLobbyCreated"_s, .Data = lobby.Id(), .Data2 = Json::Write(lobby.data)});
    // Follows the answer, so that whatever the listeners set going in the lobby comes after the
    // client has its contents.
    emit entered(lobby);
}

void Lobbies::JoinFriendlyLobby(Peer& peer, const Message& request)
{
    const auto answer = [&](const CallBackResult& result) {
        peer.Send(u"ResultJoinFriendlyLobby"_s, {peer.Personal(result)});
    };
    // The room's id, then the password. value() gives an empty string for a missing element, so a
    // short list ends in a refusal word and not in an access out of range.
    const auto asked = request.Personal<QStringList>(0);
    const QString roomId = asked.value(0);
    Lobby* lobby = ById(roomId);
    if (const QString refusal = JoinRefusal(peer.User(), lobby, asked.value(1)); !refusal.isEmpty()) {
        answer({.Result = u"Error"_s, .Data = refusal, .Data2 = roomId});
        return;
    }

    m_browsing.remove(peer.User().Tag);
    // Joining takes no price; only creating does.
    Admit(*lobby, peer.User());
    answer({.Result = u"JoinedFrLobby"_s, .Data2 = roomId, .Data3 = Json::Write(lobby->data)});
    emit entered(*lobby);
}

// The first obstacle found gives the word. The scenario must come before the form, whose limits it
// holds.
QString Lobbies::CreationRefusal(const Classes::User& user, const CreatorLobbyData& form)
{
    if (const QString engagement = Engagement(m_server, user.Tag); !engagement.isEmpty())
        return engagement;
    const Classes::ScenariosData* scenario = Offered(form.ScenarioNameEn);
    if (!scenario)
        return u"InvalidScenario"_s;
    if (!IsValid(form, scenario->FriendlyData, user.Level.Level))
        return u"InvalidData"_s;
    // Too low a level and too little money share one word, so the client cannot tell them apart by
    // the answer.
    const bool isAllowed = user.Level.Level >= m_server.Get<Catalogue>().settings.ConfigData.RqLvCreateFriendlyLobby &&
                           Shortage(user, scenario->FriendlyData.FriendlyPrize).isEmpty();
    return isAllowed ? QString() : u"CouldNotCreateRoom"_s;
}

QString Lobbies::JoinRefusal(const Classes::User& user, Lobby* lobby, const QString& password)
{
    if (const QString engagement = Engagement(m_server, user.Tag); !engagement.isEmpty())
        return engagement;
    // Must stay ahead of the terms below, which are read through the pointer; ById gives null for
    // an unknown id.
    if (!lobby)
        return u"CantFindLobby"_s;
    const Classes::LobbyDisplayInformation& terms = lobby->data.Information;
    if (terms.BlackList.contains(user.Tag))
        return u"InsideBlackList"_s;
    // Open stores the MD5 text of the password, so the attempt goes through the same function
    // before the two are compared. An empty stored password skips the test.
    if (!terms.LobbyPassword.isEmpty() && terms.LobbyPassword != SecurityCrypto::StringMD5(password))
        return u"WrongPw"_s;
    // The filter is a lower bound, and takes the groups to be declared from young to old: Under18
    // turns away Under12 but lets Over18 in. None must not rank above a real group.
    if (AgeGroupOf(user, m_server.clock) < terms.AgeFilter)
        return u"AgeFilter"_s;
    if (user.Level.Level < terms.MinLevelRequired)
        return u"LevelRequired"_s;
    // A lobby in its countdown answers as a full one does.
    return lobby->IsFull() || lobby->IsStarting() ? u"FrLobbyFull"_s : QString();
}

// Demands rules as well as the catalogue's own switch, which is what lets Open dereference
// RulesOf. The pointer leads into the catalogue's list, and as_const keeps the loop from detaching
// it.
const Classes::ScenariosData* Lobbies::Offered(const QString& nameEn) const
{
    for (const Classes::ScenariosData& scenario : std::as_const(m_server.Get<Catalogue>().settings.ScenariosData)) {
        if (scenario.NameEn == nameEn && scenario.FriendlyScenarioState.State && RulesOf(scenario))
            return &scenario;
    }
    return nullptr;
}

// Checks neither the form nor the price, so a player's request must have passed CreationRefusal
// first. The scenario must be one that Offered gives.
Lobby& Lobbies::Open(const Classes::User& creator, const Classes::ScenariosData& scenario, const CreatorLobbyData& form)
{
    const Scenario& rules = *RulesOf(scenario);
    Lobby& lobby = m_lobbies.emplace_back();
    lobby.scenario = rules.id;
    // There is a seat for each role. The tag is a number from A0000 to FFFFF in hexadecimal, hence
    // five characters beginning with a letter. The age filter is the creator's own group, not one
    // he chooses.
    lobby.data = {
        .Information = {.RoomId = NewRoomId(),
                        .LobbyTag = QString::number(m_server.random.Between(0xA0000, 0xFFFFF), 16).toUpper(),
                        .LobbyScenario = scenario.NameFa,
                        .LobbyPassword = form.LockMode ? SecurityCrypto::StringMD5(form.LobbyPassword) : u""_s,
                        .MaxCapacity = int(rules.roles.size()),
                        .AgeFilter = form.AgeFilter ? AgeGroupOf(creator, m_server.clock) : Enums::AgeGroup::None,
                        .MinLevelRequired = form.MinimumLevel},
        .TotalChallenges = form.TotChallenges,
        .DayChallenges = form.DayChallenges,
        .TalkTime = form.TalkTime,
        .DefenceTime = form.DefenceTime,
        .Roles = rules.roles,
        .LastCards = rules.lastCards};
    // SetCreator copies from the member's record, so he must be seated first; the notice then goes
    // out with the creator and the head count filled in.
    lobby.AddPlayer(creator);
    lobby.SetCreator(creator);
    Notify(u"AddedNewLobby"_s, lobby);
    return lobby;
}

// May be called at any time: it fills only the slots that have no lobby, and starts the timer only
// once.
void Lobbies::OpenBotLobbies()
{
    QList<Classes::ScenariosData> scenarios = m_server.Get<Catalogue>().settings.ScenariosData;
    scenarios.removeIf([this](const Classes::ScenariosData& scenario) { return !Offered(scenario.NameEn); });
    if (!m_keepsBotLobbies || scenarios.isEmpty())
        return;

    BotPool& bots = m_server.Get<BotPool>();
    for (int slot = 0; slot < std::ssize(kBotLobbies); ++slot) {
        if (std::ranges::count(m_lobbies, slot, &Lobby::botSlot) > 0)
            continue;
        const BotLobby& plan = kBotLobbies[slot];
        // The scenarios take turns: with two of them, slots 0 to 4 get 0, 1, 0, 1, 0. The form
        // goes straight to Open without IsValid, and the password has no effect where the plan is
        // not locked.
        Lobby& lobby = Open(bots.Hire(), scenarios[slot % scenarios.size()],
                            {.LockMode = plan.isLocked,
                             .LobbyPassword = kBotPassword,
                             .AgeFilter = plan.filtersAge,
                             .MinimumLevel = plan.minimumLevel,
                             .TotChallenges = 4,
                             .DayChallenges = 1,
                             .TalkTime = 30,
                             .DefenceTime = 30});
        lobby.botSlot = slot;
        // The creator is already seated, so a plan for 7 players admits six more bots.
        while (lobby.data.PlayersInRoom.size() < plan.players) {
            Admit(lobby, bots.Hire());
            lobby.data.PlayersInRoom.last().IsReady = m_server.random.Chance(0.6);
        }
    }
    if (!m_stir.IsBusy())
        m_server.clock.Every(m_stir, kStirInterval, [this] { StirBotLobbies(); });
}

void Lobbies::StirBotLobbies()
{
    // A slot that an earlier change emptied is filled here, so a closed lobby is replaced at the
    // next stir at the latest.
    OpenBotLobbies();
    BotPool& bots = m_server.Get<BotPool>();
    QList<Lobby*> idle;
    for (Lobby& lobby : m_lobbies) {
        // Players' lobbies have slot -1 and are left alone, as is a bots' lobby with a person in
        // it.
        if (lobby.botSlot >= 0 && bots.People(lobby.Tags()).isEmpty())
            idle.append(&lobby);
    }
    if (idle.isEmpty())
        return;

    Lobby& lobby = *idle[m_server.random.Below(int(idle.size()))];
    const QStringList players = lobby.PlayerTags();
    const double chance = m_server.random.Real();
    if (chance < kLobbyCloses) {
        Remove(lobby);
    } else if (chance < kLobbyCloses + kBotComes) {
        Admit(lobby, bots.Hire());
        lobby.data.PlayersInRoom.last().IsReady = m_server.random.Chance(0.6);
        if (lobby.IsFull())
            Remove(lobby);
    } else if (players.size() > 1) {
        // The creator is never the one to leave. With more than one player, the first is somebody
        // else whenever the last is the creator.
        Dismiss(lobby, players.last() == lobby.CreatorTag() ? players.first() : players.last(), u"PlayerLeavedRoom"_s);
    }
}

void Lobbies::Notify(const QString& kind, const Lobby& lobby)
{
    // Every change of a lobby comes by here, so its voice channel follows its members.
    if (kind == u"Remove")
        m_server.Get<VoiceServer>().CloseLobby(lobby.Id());
    else
        m_server.Get<VoiceServer>().FollowLobby(lobby.Id(), lobby.Tags());
    // Only the summary goes out: those browsing see the terms and head counts, not the lists of
    // members.
    SendSystem(m_server, m_browsing.values(), u"FriendlyLobbiesDataChanged"_s,
               {kind, Json::Write(lobby.data.Information)});
}

} // namespace Standin
