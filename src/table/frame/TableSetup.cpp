/*
 * Builds the table from the server's first payload and afterwards applies the updates to its
 * facts. Four join events, one for each kind of arrival, are read into a snapshot by the profile's
 * layout and pass through the same Join. Join fills the game state, restores the phase, seats
 * everyone, waits for voice if needed, reports to the server and announces the arrival. An
 * exception on the way ends in FailSetup.
 */
#include "table/frame/TableSetup.h"

#include "core/Dates.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "table/TableContext.h"
#include "table/TableLog.h"
#include "table/frame/TableButtons.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "voice/VoiceManager.h"

namespace {

constexpr int kIntroductionNightState = 5;

// Absent referees are marked only for those who rejoin or come as referees; for others the mark is
// cleared. The local referee is never marked, even if his own record still says he is not
// connected.
void SeatEverybody(TableContext& table, JoinKind kind, const TableSnapshot& snapshot)
{
    Seating& seating = table.seating;
    seating.SeatPlayers(table.profile.SeatCount(snapshot.players.size()), snapshot.players, table.SelfTag(),
                        table.profile.seatOrder);

    const bool marksAbsentReferees = kind == JoinKind::Rejoin || kind == JoinKind::Referee;
    for (const Classes::RefereePlayerData& referee : snapshot.referees) {
        if (RefereeSeatCtr* place = seating.SeatReferee(referee))
            place->SetDisconnect(marksAbsentReferees && !referee.IsConnect && !table.IsSelf(referee.UserTag));
    }
}

// Reads the day number from the game, so Join must have stored it first. Day is tried before
// half-day, and half-day before night. On day 3 an ordinary night state gives night 3, while state
// 5 gives night 0.
void RestorePhase(TableContext& table, JoinKind kind, TableSnapshot::Phase phase)
{
    table.board.WritingOnBoard(u"لطفا منتظر بمانید"_s);

    const int day = table.game.DayNumber;
    if (phase.isDay)
        table.lights.GoingDay(LightController::DayStatus(day));
    else if (table.profile.Layout(kind).halfDayStates.contains(phase.state))
        table.lights.GoingNight(LightController::HalfDayStatus(), true);
    else
        table.lights.GoingNight(LightController::NightStatus(phase.state == kIntroductionNightState ? 0 : day), true);

    // A state for which the profile has no icon leaves the icons alone.
    if (const std::optional<PhaseIcon> icon = table.profile.IconOf(phase.state))
        table.icons.SetTimerState(*icon);
}

// Rejoining players and spectators need the channel, new players do not. A referee in a friendly
// lobby joins only if he is in none: with 0 active channels the answer is true, with 1 it is
// false.
bool NeedsVoiceChannel(const TableContext& table, JoinKind kind)
{
    // A controller that keeps the voice to itself never has the set-up join the channel.
    if (table.profile.voice == VoicePolicy::ByController)
        return false;
    // Players come in the channel of their room, and so does the referee of a friendly lobby.
    if (kind == JoinKind::Referee && table.game.lobbyType == Enums::LobbyType::Friendly)
        return table.voice.ActiveChannels() <= 0;
    return kind != JoinKind::Player;
}

// Players only tell the server that they are ready: their loading cover stays until OwnRole has
// read their record. Spectators and referees get no such record, so their buttons, the request for
// the game's state and the end of the cover all come here.
void Report(TableContext& table, JoinKind kind)
{
    if (kind == JoinKind::Player || kind == JoinKind::Rejoin) {
        table.SendAction(kind == JoinKind::Player ? u"SceneSetupFinish"_s : u"ReconnectSetupFinish"_s);
        return;
    }

    const bool mayLeave = kind == JoinKind::Spectator || table.profile.refereeMayLeaveFriendlyGame ||
                          table.game.lobbyType == Enums::LobbyType::Ranked;
    // One who may not walk out still has the settings, whose support question lets him go. One who only watches has
    // them at once, with no card dealt to wait for.
    ShowTableButtons(table,
                     mayLeave ? QStringList{ButtonName::kRoles} : QStringList{ButtonName::kMenu, ButtonName::kRoles},
                     mayLeave, TableButton::Coming::AtOnce);
    table.Send(u"GetCurrentGameState"_s);
    table.services.sceneLoading.Close();
}

} // namespace

TableSetup::TableSetup(TableContext& table)
    : m_table(table)
{
    OnJoinEvent(u"InitAllPlayers"_s, JoinKind::Player);
    OnJoinEvent(u"InitReconnectedPlayer"_s, JoinKind::Rejoin);
    OnJoinEvent(u"InitSpectator"_s, JoinKind::Spectator);
    OnJoinEvent(u"InitReferee"_s, JoinKind::Referee);

    EventTable& events = table.events;
    events.On(u"InitMafiaPlayers"_s, Dispatch::Beside,
              [&table](const Payload::MafiaTeam& team) { TintTeam(table, team.players); });
    events.On(u"RefreshData"_s, Dispatch::Beside,
              [&table](const Payload::Refresh& refresh) { Refresh(table, refresh); });
    events.On(u"UpdateSpectators"_s, Dispatch::Beside,
              [&table](const Payload::Word& spectators) { table.game.SetSpectator(spectators.text); });
    events.On(u"SyncServerTime"_s, Dispatch::Beside,
              [&table](const Payload::ServerTime& server) { table.SyncServerTime(server.now); });
}

// The event is taken by value, since it has to last through the waits inside Join. The snapshot is
// read whole before anything is changed, so a payload that fails there leaves the game state
// untouched.
void TableSetup::OnJoinEvent(const QString& name, JoinKind kind)
{
    m_table.events.On(name, Dispatch::Beside, [this, kind](TableEvent event) -> Task<> {
        try {
            const JoinLayout& layout = m_table.profile.Layout(kind);
            const TableSnapshot snapshot = ReadSnapshot(event, kind, layout);
            if (layout.readExtras)
                layout.readExtras(event, m_table.game);
            co_await Join(m_table, kind, snapshot);
        } catch (const std::exception& error) {
            FailSetup(m_table, error);
        }
    });
}

// The order matters: RestorePhase needs the day number, while NeedsVoiceChannel and Report need
// the lobby type. The snapshot is a copy, because its game id is read again after the wait for
// voice.
Task<> Join(TableContext& table, JoinKind kind, TableSnapshot snapshot)
{
    // The table is built before the wait for voice, so that events which arrive meanwhile find it.
    GameState& game = table.game;
    game.GameId = snapshot.gameId;
    game.DayNumber = snapshot.dayNumber;
    game.Roles = snapshot.roles;
    game.LastCards = snapshot.lastCards;
    // A payload without a lobby type keeps the one the game already has, rather than clearing it.
    if (snapshot.lobbyType)
        game.lobbyType = snapshot.lobbyType;
    if (snapshot.spectators)
        game.SetSpectator(*snapshot.spectators);
    if (snapshot.phase)
        RestorePhase(table, kind, *snapshot.phase);
    SeatEverybody(table, kind, snapshot);

    if (NeedsVoiceChannel(table, kind)) {
        const bool hasVoice = co_await table.voice.JoinGameChannel();
        if (!hasVoice)
            qCWarning(lcTable) << "The voice channel could not be joined; the game goes on without it";
    }
    // Comes after the wait, so that the muting takes in a channel that has just been joined.
    table.MuteEveryone();

    table.services.player.SetGameId(snapshot.gameId);
    table.services.player.SetPlayerState(Enums::PlayerState::InGame);
    Report(table, kind);
    // Last of all, so that listeners such as RefereeOrders, which wires its buttons now, find the
    // table complete.
    emit game.joined(kind);
}

// Members without a seat are skipped.
void TintTeam(TableContext& table, const QList<Classes::GamePlayerData>& team)
{
    for (const Classes::GamePlayerData& member : team) {
        if (ClassicPlayerCtr* player = table.seating.Find(member.Tag)) {
            player->SetRole(member.Side, member.Role);
            player->MarkTeammate();
        }
    }
}

// Unlike Join, this leaves roles, last cards, lobby type and phase as they were.
void Refresh(TableContext& table, const Payload::Refresh& refresh)
{
    table.game.GameId = refresh.gameId;
    table.game.DayNumber = refresh.dayNumber;
    table.seating.Refresh(refresh.players);
}

// The error page is put up before the cover closes, so the half-built table is not bared in
// between. OwnRole ends here too when the player's own record cannot be read.
void FailSetup(TableContext& table, const std::exception& error)
{
    qCWarning(lcTable) << "The table could not be set up:" << error.what();
    table.services.connection.CloseConnection();
    table.services.errorPanel.ShowNetworkError();
    table.services.sceneLoading.Close();
}
