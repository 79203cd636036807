/*
 * Builds up the local player's view of the table from events, for a new game or a rejoin. Both
 * joins pass through SetUp, which seats the players. After it a newcomer's own record starts the
 * card deal, which ends by bringing the role button and the menu, while a rejoining player gets
 * both at once from the standing of the game. The mafia list comes from its own event or, on a
 * rejoin, from the join event itself. Seats are looked up by tag, so the later handlers rely on
 * the join having filled them.
 */
#include "table/scenarios/legacy/LegacySetup.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "table/TableContext.h"
#include "table/TableLog.h"
#include "table/frame/OwnRole.h"
#include "table/frame/Presence.h"
#include "table/frame/TableButtons.h"
#include "table/frame/TableSetup.h"
#include "table/frame/TalkControls.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/legacy/Payloads.h"
#include "table/steps/TalkButtons.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "voice/VoiceManager.h"

namespace Legacy {

namespace {

constexpr auto kDealDelay = 2s;
constexpr auto kButtonFade = 500ms;
constexpr auto kLongestPause = 3s;

} // namespace

LegacySetup::LegacySetup(LegacySteps& steps)
    : m_steps(steps)
{
    TableContext& table = steps.table;
    EventTable& events = table.events;
    events.On(u"InitAllPlayers"_s, Dispatch::Beside,
              [this](TableEvent event) { return SetUp(JoinKind::Player, std::move(event)); });
    events.On(u"ReconnectingData"_s, Dispatch::Beside,
              [this](TableEvent event) { return SetUp(JoinKind::Rejoin, std::move(event)); });
    events.On(u"InitSelfPlayer"_s, Dispatch::Beside, &ReadOwnPlayer, this, &LegacySetup::InitSelfPlayer);
    // This is the newcomer's source of the team. On a rejoin SetUp fills the same list from the
    // join event.
    events.On(u"InitMafiaPlayers"_s, Dispatch::Beside,
              [this](const Payload::MafiaTeam& team) { m_mafia = team.players; });
    events.On(u"ReconnectDataCompletion"_s, Dispatch::Beside, &ReadStanding, this,
              &LegacySetup::ReconnectDataCompletion);
    events.On(u"RefreshData"_s, Dispatch::Beside,
              [&table](const Payload::Refresh& refresh) { Refresh(table, refresh); });
    events.On(u"PlayerDisconnected"_s, Dispatch::Beside,
              [this](const Payload::Player& player) { SetConnected(player.tag, false); });
    events.On(u"PlayerReconnected"_s, Dispatch::Beside,
              [this](const Payload::Player& player) { SetConnected(player.tag, true); });
    events.On(u"LeaversKickedOut"_s, Dispatch::Beside, this, &LegacySetup::LeaversKickedOut);
    events.On(u"SendReActionResult"_s, Dispatch::Beside,
              [&table](const Payload::ReactionResult& reaction) { AnswerReaction(table, reaction); });
    events.On(u"ReportPlayerResult"_s, Dispatch::Beside,
              [&table](const Payload::Word& result) { AnswerReport(table.toasts, result); });

    // It only says whose turn it is, since this table never opens the microphone; a missing one shows as elsewhere.
    table.game.SetSoundDevices(table.services.platform.Sound());
    table.workerButtons[ButtonName::kTalk].SetCaption(table.game.IsMicMissing() ? kNoMicrophone : u"نوبت شما"_s);
    // The replay runs in the same scope as the first deal, so both are held by m_reveal and not as
    // two separate tasks.
    table.buttons[ButtonName::kOwnRole].SetAction([this] {
        m_steps.table.sounds.PlaySound(DataSound::ButtonClick);
        m_reveal.Restart(RotateOwnRoleCard(true));
    });
    connect(&table.services.platform, &Platform::suspendedChanged, this, &LegacySetup::OnSuspended);
    FollowSeats(table, *this);
}

// Suspending just notes the time; the decision falls on the resume. The limit itself counts as too
// long: paused at 40 s, a return at 42.9 s changes nothing, while one at 43 s ends voice, closes
// the connection and shows the error.
void LegacySetup::OnSuspended(bool isSuspended)
{
    TableContext& table = m_steps.table;
    if (isSuspended) {
        m_pausedAt = table.clock.Elapsed();
        return;
    }
    // The exchange empties m_pausedAt as it is read, so a second resume without a new pause finds
    // nothing and returns.
    const std::optional<std::chrono::milliseconds> pausedAt = std::exchange(m_pausedAt, std::nullopt);
    if (!pausedAt || table.clock.Elapsed() - *pausedAt < kLongestPause)
        return;
    table.voice.EndVoiceService();
    table.services.connection.CloseConnection();
    table.services.errorPanel.SetUpError(
        u"قطع ارتباط خودکار"_s,
        Markup::Plain(u"نیاز به اتصال مجدد، لطفا در محیط بازی از مینیمایز کردن بازی خودداری کنید."_s));
}

// The event is taken by value because this is a coroutine: its own copy stays valid across the
// wait for Join, whatever the dispatcher does with the original. Everything read from the event or
// the snapshot's own record is taken before that wait.
Task<> LegacySetup::SetUp(JoinKind kind, TableEvent event)
{
    TableContext& table = m_steps.table;
    const JoinLayout& layout = table.profile.Layout(kind);
    const TableSnapshot snapshot = ReadSnapshot(event, kind, layout);
    const auto self = std::ranges::find(snapshot.players, table.SelfTag(), &Classes::GamePlayerData::Tag);
    // False for a new game even when the own record is in the snapshot, since InitSelfPlayer then
    // brings the challenge count and InitMafiaPlayers the team. It also guards self, which may be
    // the end iterator when no record carries the local tag.
    const bool isOwnRecord = kind == JoinKind::Rejoin && self != snapshot.players.end();
    // Only a mafia player is told his team again.
    if (isOwnRecord && Words::Of<Words::Side>(self->Side) == Words::Side::Mafia)
        m_mafia = event.Read<QList<Classes::GamePlayerData>>(5);
    if (layout.readExtras)
        layout.readExtras(event, table.game);
    if (isOwnRecord)
        table.workerButtons[ButtonName::kChallenge].SetCount(self->Champion.UsageChallenge);

    // What follows a rejoin walks over the seated players, so it has to wait until the join is
    // done.
    co_await Join(table, kind, snapshot);
    if (kind == JoinKind::Player) {
        // A new game's count starts at its first day, so that the night after it is the first night.
        table.game.DayNumber = 1;
        m_steps.OutputMute(false);
        co_return;
    }
    m_steps.Type(u"لطفا منتظر بمانید"_s);
    // Players whose record already says they are dead still need SetDead, here without any death
    // scene.
    for (ClassicPlayerCtr* player : table.seating.AllPlayers()) {
        if (!player->IsAlive())
            player->SetDead(true);
    }
    TintTeam(table, m_mafia);
}

// A missing record skips the role, the challenge count and the champion, but the loading screen
// still closes and the deal still starts if the local player is seated. Without a seat there is no
// deal, and so no menu from it.
void LegacySetup::InitSelfPlayer(const std::optional<Payload::OwnPlayer>& own)
{
    TableContext& table = m_steps.table;
    ClassicPlayerCtr* self = table.seating.Self();
    if (own && self) {
        const Classes::GamePlayerData& record = own->player;
        self->SetRole(record.Side, record.Role);
        table.workerButtons[ButtonName::kChallenge].SetCount(record.Champion.UsageChallenge);
        self->Edit([&record](Classes::GamePlayerData& seated) { seated.Champion = record.Champion; });
    }
    table.services.sceneLoading.Close();
    m_steps.Type(u"تقسیم کردن کارت نقش"_s);
    if (self)
        m_reveal.Restart(RotateOwnRoleCard(false));
}

// The first deal waits 2 s, flies the card, brings the role button in disabled, enables it 500 ms
// later and then shows the menu. A replay skips the first wait and the menu, which is already
// there.
Task<> LegacySetup::RotateOwnRoleCard(bool isReplay)
{
    TableContext& table = m_steps.table;
    if (!isReplay)
        co_await table.clock.Wait(kDealDelay);

    // With no card for the role, the hiding and the flight are skipped, but the button and the
    // menu still come.
    const std::optional<Classes::Roles> card = CardOfOwnRole(table);
    if (card) {
        table.buttons[ButtonName::kOwnRole].Hide();
        // Lets the button fade out before the card starts to fly.
        co_await table.clock.Wait(kButtonFade);
        co_await table.roleCard.Fly(*card);
    }
    // The button takes taps, and the menu comes, only once it has faded back in.
    ShowRoleButton(false);
    co_await table.clock.Wait(kButtonFade);
    table.buttons[ButtonName::kOwnRole].SetEnabled(true);
    if (!isReplay)
        ShowMenuButtons();
}

void LegacySetup::ShowRoleButton(bool isEnabled, TableButton::Coming coming)
{
    if (m_steps.table.seating.Self())
        ShowOwnRoleButton(m_steps.table, isEnabled, coming);
}

void LegacySetup::ShowMenuButtons()
{
    // A copy, so that dropping a name below leaves the profile's own list as it was.
    QStringList names = m_steps.table.profile.tableButtons;
    // There is no inquiry to report at five seats.
    if (IsFiveSeats(m_steps.table))
        names.removeOne(ButtonName::kDeathReport);
    ShowTableButtons(m_steps.table, names, !m_steps.table.seating.SelfAlive());
}

// Has to come after the join: the role button needs the local seat, and the five-seat test in
// ShowMenuButtons counts the seated players.
void LegacySetup::ReconnectDataCompletion(const TableSnapshot& standing)
{
    TableContext& table = m_steps.table;
    // One who rejoins finds his role named at once.
    ShowRoleButton(true, TableButton::Coming::AtOnce);
    ShowMenuButtons();
    const int day = standing.dayNumber;
    table.game.DayNumber = day;
    // The phase picks the status for the same day number: with day 3 it is DayStatus(3) or
    // NightStatus(3). The speaker is opened here by day alone; a rejoin at night leaves it as it
    // is.
    if (standing.phase->isDay) {
        table.lights.GoingDay(LightController::DayStatus(day));
        m_steps.OutputMute(false);
    } else {
        table.lights.GoingNight(LightController::NightStatus(day));
    }
    table.services.sceneLoading.Close();
}

void LegacySetup::SetConnected(const QString& tag, bool isConnected)
{
    ClassicPlayerCtr* player = m_steps.table.seating.Find(tag);
    if (!player) {
        qCInfo(lcTable) << "No player to mark connected or not";
        return;
    }
    // The dead keep the connection state they last had.
    if (!player->IsAlive())
        return;
    // A player who drops out loses his pending challenge request, and coming back does not restore
    // it.
    if (!isConnected)
        player->Seat().RequestChallenge(false);
    player->Edit([isConnected](Classes::GamePlayerData& record) { record.IsConnect = isConnected; });
}

// Marks them dead directly, without the fall, the board's line or the spell of LegacySteps::Die.
// Tags that match no seat are skipped.
void LegacySetup::LeaversKickedOut(const Legacy::Tags& leavers)
{
    for (const QString& tag : leavers.tags) {
        if (ClassicPlayerCtr* player = m_steps.table.seating.Find(tag))
            player->SetDead(true);
    }
}

} // namespace Legacy
