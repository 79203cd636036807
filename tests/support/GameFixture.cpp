#include "support/GameFixture.h"

#include "core/Preferences.h"
#include "session/PlayerInfo.h"
#include "standin/Features.h"
#include "standin/signin/Accounts.h"
#include "support/FirstRun.h"
#include "table/GameMapsCtr.h"
#include "ui/feedback/PanelSceneLoading.h"

namespace {

constexpr auto kStep = 250ms;
constexpr auto kPatience = 2h;

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // While this handler is installed, a warning or anything graver fails the running test, and
    // debug and info messages are swallowed.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << context.category << ": " << text.toStdString();
}

Standin::Games& InstalledGames(Standin::Server& server)
{
    Standin::InstallFeatures(server);
    return server.Get<Standin::Games>();
}

/// Invalid for an event that starts no timed turn.
QDateTime EndOfTurn(const QStringList& event)
{
    // Searches the whole event for JSON that names an end time, so its position does not matter;
    // the first match counts.
    const QStringList times = event.filter(u"\"EndTime\""_s);
    return times.isEmpty() ? QDateTime() : Json::Read<Classes::TurnTimeData>(times.first()).EndTime;
}

} // namespace

Guest::Guest(Standin::Server& server, ManualClock& clock, const QString& device)
    : http(server)
    , hub(server)
    , client({settings, clock, clock, random, platform, http, hub, audioOutput, voice.Factory()})
{
    // The device id, the flags and the listeners are all in place before Start, so the client's
    // first steps already meet them.
    platform.device.id = device;
    services.preferences.SetInt(u"Version[%1]"_s.arg(settings.appVersion), 1);
    SkipFirstRun(services.preferences);
    QObject::connect(&hub, &HubChannel::message, &client, [this](const QString& target, const QJsonArray& arguments) {
        if (target != u"GameMapsCtr")
            return;
        const Message message(target, arguments, keys);
        QStringList event{message.GameRoom(0)};
        // What is meant for him alone comes under his own key.
        const bool isPersonal = event.first() == u"ShowOtherUserInfo" || event.first() == u"SoloRewardAndFinish";
        for (int item = 1; item < message.Count(); ++item)
            event.append(isPersonal ? message.Personal(item) : message.GameRoom(item));
        Hear(event);
    });
    // A failed connection cancels the debt, as a client that is cut off cannot be held to opening
    // its microphone.
    QObject::connect(&hub, &HubChannel::failed, &client, [this] { m_owesOpening = false; });
    client.Start();
}

Guest::~Guest()
{
    // The server hears of it on a later turn, for which the hub must still be there.
    hub.Close();
    MemoryHub::Settle();
}

QString Guest::Tag() const
{
    return services.player.u().Tag;
}

bool Guest::IsInMenu() const
{
    return services.player.playerState() == Enums::PlayerState::InLobby && !services.sceneLoading.IsActive();
}

bool Guest::IsAtTable() const
{
    return services.player.playerState() == Enums::PlayerState::InGame && qobject_cast<GameMapsCtr*>(client.Scene());
}

TableContext& Guest::Table() const
{
    auto* scene = qobject_cast<GameMapsCtr*>(client.Scene());
    if (!scene)
        throw std::runtime_error("The client is not at a table");
    return scene->Table();
}

QList<QStringList> Guest::Events(const QString& name) const
{
    QList<QStringList> named;
    std::ranges::copy_if(events, std::back_inserter(named), [&](auto& event) { return event.first() == name; });
    return named;
}

void Guest::CheckMicrophone()
{
    if (!IsAtTable() || !voice.channel || !voice.IsMicOpen())
        return;
    m_owesOpening = false;
    // One step of grace is allowed, since the clock is looked at only every 250 ms. With a floor
    // that ends at 10.00 s, an open microphone still passes at 10.25 s and throws at 10.50 s.
    if (!m_floorEnd.isValid() || services.clock.Now() > m_floorEnd.addMSecs(kStep.count()))
        throw std::runtime_error("The microphone is open after " + events.last().first().toStdString());
}

// Logs the event first, because SetFloor names the latest one in its failure message. A timed turn
// then always resets the floor, to its end if this player may speak and to nothing if not. An
// untimed event changes it only when it interrupts a speech or is the referee's order about this
// player's microphone; otherwise the floor stays as it was.
void Guest::Hear(const QStringList& event)
{
    static const QStringList speeches{u"TalkingTurn"_s,  u"ChallengeTurn"_s,     u"DefenseTurn"_s,
                                      u"ChaosTalking"_s, u"RetryChaosTalking"_s, u"TestamentTurn"_s};
    static const QStringList interruptions{u"SkippedTalkingTurn"_s, u"SkippedDefenseTurn"_s, u"SkippedTestamentTurn"_s,
                                           u"RefereeSkipTalkTurn"_s, u"RefereeOrderPlay"_s};
    events.append(event);

    const QString& name = event.first();
    const QDateTime end = EndOfTurn(event);
    if (end.isValid()) {
        // Ranger's mafia talk over both of their turns, but only the living among them.
        const auto scenario = services.player.targetScenario();
        const bool isRangerCouncil = (name == u"MafiaTurn" || name == u"MafiaSelectOperation") &&
                                     scenario == Enums::GameScenarioEnum::Ranger && IsAtTable() &&
                                     Table().seating.SelfAlive();
        const bool isMafiaCouncil =
            isRangerCouncil || (name == u"MafiaTurn" && scenario == Enums::GameScenarioEnum::Classic);
        // A speech gives the floor only to a player whose tag occurs in the event's first
        // argument.
        SetFloor(isMafiaCouncil || (speeches.contains(name) && event[1].contains(Tag())) ? end : QDateTime());
    } else if (interruptions.contains(name) || (name == u"RequestedEndChaos" && event[1] == u"True")) {
        SetFloor({});
    } else if (name == u"RefereeUserCtr" && event[2] == Tag()) {
        // The referee's permission has no end time of its own, so it lasts until the end of the
        // latest RefereeTurn, which must already be in the log.
        SetFloor(event[1] == u"OpenPlayerMic" ? EndOfTurn(Events(u"RefereeTurn"_s).last()) : QDateTime());
    }
}

// Closes the previous floor and opens the next. A debt still standing here means that the
// microphone was never seen open during the floor just ended. An invalid end gives nobody the
// floor and owes nothing.
void Guest::SetFloor(const QDateTime& end)
{
    EXPECT_FALSE(m_owesOpening) << "The microphone stayed shut up to " << events.last().first().toStdString();
    m_floorEnd = end;
    m_owesOpening = end.isValid();
}

GameFixture::GameFixture()
    : games(InstalledGames(server))
    , m_usualHandler(qInstallMessageHandler(FailOnWarning))
{
}

GameFixture::~GameFixture()
{
    // The guests go while the handler is still installed, so warnings from their shutdown count as
    // failures too.
    m_guests.clear();
    qInstallMessageHandler(m_usualHandler);
}

Guest& GameFixture::SwitchOn(const QString& phone)
{
    // The assignment below builds the new guest before it destroys an old one, so without this two
    // clients would share the device for a moment.
    SwitchOff(phone);
    return *(m_guests[phone] = std::make_unique<Guest>(server, clock, phone));
}

Guest& GameFixture::Enter(const QString& phone)
{
    auto& accounts = server.Get<Standin::Accounts>();
    // The account is bound to the device before the client starts, so that signing in by device
    // finds it.
    if (!accounts.ByDevice(phone))
        accounts.Create(u"Male"_s).Did = phone;

    Guest& guest = SwitchOn(phone);
    PlayUntil(u"the sign-in"_s, [&] { return guest.IsInMenu() || guest.IsAtTable(); });
    return guest;
}

Standin::Game& GameFixture::Start(const QList<Guest*>& guests, const QString& role, quint32 seed)
{
    order.players.clear();
    for (Guest* guest : guests) {
        order.players.append(guest->Tag());
        // The tag has been appended by now, so the size counts from 1: with seed 7 the first pilot
        // draws from 8 and the second from 9, while the game itself takes 7.
        guest->pilot.random = Random(seed + quint32(order.players.size()));
    }
    games.humanRole = role;
    games.seed = seed;
    Standin::Game& game = *games.Find(games.Start(order));
    PlayUntil(u"the table"_s, [&] { return game.state != Standin::GameState::SceneSetup; });
    return game;
}

void GameFixture::PlayUntil(const QString& what, const std::function<bool()>& holds)
{
    const Clock::Duration limit = clock.Elapsed() + kPatience;
    // Settling comes before the first check, so messages already under way count, and no time
    // passes if the condition then holds.
    for (MemoryHub::Settle(); !holds(); Step()) {
        if (clock.Elapsed() > limit)
            throw std::runtime_error("Waited in vain for " + what.toStdString());
    }
}

QStringList GameFixture::PlayUntil(const Guest& guest, const QString& event)
{
    // Only events logged after this call can match. The position is kept between steps, so each
    // check resumes where the last one stopped.
    qsizetype next = guest.events.size();
    PlayUntil(event, [&] {
        while (next < guest.events.size() && guest.events[next].first() != event)
            ++next;
        return next < guest.events.size();
    });
    return guest.events[next];
}

void GameFixture::Play(Clock::Duration duration)
{
    // Time moves in whole steps, so asking for 1.1 s plays 1.25 s.
    const Clock::Duration end = clock.Elapsed() + duration;
    PlayUntil(u"the time to pass"_s, [&] { return clock.Elapsed() >= end; });
}

void GameFixture::Step()
{
    for (const auto& [phone, guest] : m_guests) {
        if (guest->IsAtTable())
            guest->pilot.Act(guest->Table());
    }
    // The first settling gets the pilots' moves to the server before time moves on; the second
    // brings what the advance set off to the guests before their microphones are checked.
    MemoryHub::Settle();
    clock.Advance(kStep);
    MemoryHub::Settle();
    for (const auto& [phone, guest] : m_guests)
        guest->CheckMicrophone();
}
