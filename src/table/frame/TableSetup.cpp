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

void TableSetup::OnJoinEvent(const QString& name, JoinKind kind)
{
    m_table.events.On(name, Dispatch::Beside, [this, kind](TableEvent event) -> Task<> {
        try {
            const JoinLayout& layout = m_table.profile.Layout(kind);
            const TableSnapshot snapshot = ReadSnapshot(event, kind, layout);
            if (layout.readExtras)
                layout.readExtras(event, m_table.game);
            co_await Join(kind, snapshot);
        } catch (const std::exception& error) {
            FailSetup(m_table, error);
        }
    });
}

Task<> TableSetup::Join(JoinKind kind, TableSnapshot snapshot)
{
    // The table is built before the wait for voice, so that events which arrive meanwhile find it.
    GameState& game = m_table.game;
    game.GameId = snapshot.gameId;
    game.DayNumber = snapshot.dayNumber;
    game.Roles = snapshot.roles;
    game.LastCards = snapshot.lastCards;
    if (snapshot.lobbyType)
        game.lobbyType = snapshot.lobbyType;
    if (snapshot.spectators)
        game.SetSpectator(*snapshot.spectators);
    if (snapshot.phase)
        RestorePhase(kind, *snapshot.phase);
    SeatEverybody(kind, snapshot);

    if (NeedsVoiceChannel(kind)) {
        const bool hasVoice = co_await m_table.voice.JoinGameChannel();
        if (!hasVoice)
            qCWarning(lcTable) << "The voice channel could not be joined; the game goes on without it";
    }
    m_table.MuteEveryone();

    m_table.services.player.SetGameId(snapshot.gameId);
    m_table.services.player.SetPlayerState(Enums::PlayerState::InGame);
    Report(kind);
    emit game.joined(kind);
}

void TableSetup::SeatEverybody(JoinKind kind, const TableSnapshot& snapshot)
{
    Seating& seating = m_table.seating;
    seating.SeatPlayers(m_table.profile.SeatCount(snapshot.players.size()), snapshot.players, m_table.SelfTag(),
                        m_table.profile.seatOrder);

    const bool marksAbsentReferees = kind == JoinKind::Rejoin || kind == JoinKind::Referee;
    for (const Classes::RefereePlayerData& referee : snapshot.referees) {
        if (RefereeSeatCtr* place = seating.SeatReferee(referee))
            place->SetDisconnect(marksAbsentReferees && !referee.IsConnect && !m_table.IsSelf(referee.UserTag));
    }
}

void TableSetup::RestorePhase(JoinKind kind, TableSnapshot::Phase phase)
{
    m_table.board.WritingOnBoard(u"لطفا منتظر بمانید"_s);

    const int day = m_table.game.DayNumber;
    if (phase.isDay)
        m_table.lights.GoingDay(LightController::DayStatus(day));
    else if (m_table.profile.Layout(kind).halfDayStates.contains(phase.state))
        m_table.lights.GoingNight(LightController::HalfDayStatus(), true);
    else
        m_table.lights.GoingNight(LightController::NightStatus(phase.state == kIntroductionNightState ? 0 : day), true);

    if (const std::optional<PhaseIcon> icon = m_table.profile.IconOf(phase.state))
        m_table.icons.SetTimerState(*icon);
}

bool TableSetup::NeedsVoiceChannel(JoinKind kind) const
{
    // Players come in the channel of their room, and so does the referee of a friendly lobby.
    if (kind == JoinKind::Referee && m_table.game.lobbyType == Enums::LobbyType::Friendly)
        return m_table.voice.ActiveChannels() <= 0;
    return kind != JoinKind::Player;
}

void TableSetup::Report(JoinKind kind)
{
    if (kind == JoinKind::Player || kind == JoinKind::Rejoin) {
        m_table.SendAction(kind == JoinKind::Player ? u"SceneSetupFinish"_s : u"ReconnectSetupFinish"_s);
        return;
    }

    const bool mayLeave = kind == JoinKind::Spectator || m_table.profile.refereeMayLeaveFriendlyGame ||
                          m_table.game.lobbyType == Enums::LobbyType::Ranked;
    // One who may not walk out still has the settings, whose support question lets him go.
    ShowTableButtons(m_table,
                     mayLeave ? QStringList{ButtonName::kRoles} : QStringList{ButtonName::kMenu, ButtonName::kRoles},
                     mayLeave);
    m_table.Send(u"GetCurrentGameState"_s);
    m_table.services.sceneLoading.Close();
}

void TintTeam(TableContext& table, const QList<Classes::GamePlayerData>& team)
{
    for (const Classes::GamePlayerData& member : team) {
        if (ClassicPlayerCtr* player = table.seating.Find(member.Tag)) {
            player->SetRole(member.Side, member.Role);
            player->MarkTeammate();
        }
    }
}

void Refresh(TableContext& table, const Payload::Refresh& refresh)
{
    table.game.GameId = refresh.gameId;
    table.game.DayNumber = refresh.dayNumber;
    table.seating.Refresh(refresh.players);
}

void FailSetup(TableContext& table, const std::exception& error)
{
    qCWarning(lcTable) << "The table could not be set up:" << error.what();
    table.services.connection.CloseConnection();
    table.services.errorPanel.ShowNetworkError();
    table.services.sceneLoading.Close();
}
