/*
 * Carries out what referees order at a table: pausing, skipping a speaker, and acting on single
 * players. Each order first checks that its sender holds a referee record, then either refuses by
 * answering him alone or changes the game and tells the table. The pause runs through
 * game.supervision: PauseOrPlay only records a request, AllowPause turns it into a timed turn, and
 * ControlPlayer works only while that turn lasts. The night report is a list of lines kept in the
 * game and sent to referees in full after each addition.
 */
#include "standin/game/table/Refereeing.h"

#include "standin/Server.h"
#include "standin/game/Turn.h"
#include "standin/home/Progress.h"

namespace Standin {

namespace {

const QString kWorks = u"RefereeWorks"_s;
constexpr int kRefereePlaces = 2;
constexpr int kPausesPerDay = 3;
constexpr int kFewestToKillFrom = 4;
constexpr auto kPauseTime = 2min;

bool IsFromReferee(Game& game, const Action& action)
{
    return game.FindAttendee(action.sender)->referee.has_value();
}

template <typename... Items>
void Answer(Game& game, const Action& action, const QString& word, const Items&... items)
{
    // The audience is the sender alone, so refusals and opened panels are not shown to the rest of
    // the table.
    game.Tell(Audience::Only(action.sender), Event(kWorks, word, items...));
}

/// 0 when every place is taken.
int FreePlace(const Game& game)
{
    // Ghosts hold position 0 and so never use up a place, while a disconnected referee still holds
    // his. With only place 2 taken, the loop returns 1.
    const auto referees = Referees(game);
    for (int place = 1; place <= kRefereePlaces; ++place) {
        if (std::ranges::count(referees, place, &Classes::RefereePlayerData::Position) == 0)
            return place;
    }
    return 0;
}

/// The word that refuses the order; empty when it may be carried out.
QString Refusal(const Game& game, const QString& order, const Player& target)
{
    // The order of the checks decides which word the referee sees when several apply. Microphone
    // orders are held back only by the first two.
    if (!game.supervision.PausedGame)
        return u"FirstDoPause"_s;
    if (target.hasLeft)
        return u"TargetPlayerLeaveGame"_s;
    // With four alive a kill is allowed and leaves three; with three alive it is refused.
    if (order == u"KillPlayer" && game.Alive().size() < kFewestToKillFrom)
        return u"CantKill-LowPlayerCount"_s;
    if (order == u"KillPlayer" && game.state == GameState::Defence)
        return u"CantKill-InDefenseTurn"_s;
    if (order == u"RevivePlayer" && game.state == GameState::Chaos)
        return u"CantReviveInChaos"_s;
    return {};
}

} // namespace

QList<Classes::RefereePlayerData> Referees(const Game& game)
{
    QList<Classes::RefereePlayerData> referees;
    for (const Attendee& attendee : game.attendees) {
        if (attendee.referee)
            referees.append(*attendee.referee);
    }
    return referees;
}

void SeatReferee(Game& game, Attendee& attendee)
{
    // A record that is already there means a return: only the connection flag changes, so the
    // place and the champion stay as they were at the first seating.
    if (attendee.referee) {
        attendee.referee->IsConnect = true;
        game.Tell(Event(u"RefereeReconnected"_s, attendee.tag));
        return;
    }
    const Classes::User& user = game.server.PeerOf(attendee.tag)->User();
    // Worked out before the record is stored, so the newcomer is not counted among the referees.
    // Place 0, whether he came as a ghost or found both places taken, makes him a ghost below.
    const int place = attendee.isGhost ? 0 : FreePlace(game);
    attendee.referee = {.UserName = user.Uname,
                        .UserTag = user.Tag,
                        .ShowName = user.Uname,
                        .Position = place,
                        .IsGhost = place == 0,
                        .IsConnect = true,
                        .Champion = ActiveChampion(user)};
    game.Tell(Event(u"RefereeJoinedGame"_s, *attendee.referee));
}

void PauseOrPlay(Game& game, const Action& action)
{
    if (!IsFromReferee(game, action))
        return;
    Classes::GameReferee& supervision = game.supervision;
    if (supervision.PausedGame) {
        // The state is cleared before the event is built, so the event carries the resumed state.
        // Finish then ends the pause turn early, and AllowPause goes on from its wait.
        supervision = {};
        game.Tell(Event(u"RefereeOrderPlay"_s, supervision, action.sender));
        game.turn->Finish();
    } else if (supervision.PauseRequest) {
        Answer(game, action, u"AlreadyOrderPause"_s);
    } else if (game.pausesToday >= kPausesPerDay) {
        Answer(game, action, u"LimitPauseTime"_s);
    } else {
        // The pause counts against the day's limit when it is ordered, not when it begins. The
        // fourth order of a day is refused.
        ++game.pausesToday;
        supervision.PauseRequest = true;
        game.Tell(Event(u"RefereeOrderPause"_s, supervision, action.sender));
    }
}

void SkipSpeaker(Game& game, const Action& action)
{
    if (!IsFromReferee(game, action))
        return;
    if (!game.speaker)
        return Answer(game, action, u"CantSkipTurn"_s);
    // The speaker's tag is read before Finish ends his turn.
    game.Tell(Event(u"RefereeSkipTalkTurn"_s, game.speaker->Tag, action.sender));
    game.turn->Finish();
}

void OpenPlayerControls(Game& game, const Action& action)
{
    const Player* target = WithTag(game.players, action.Value());
    // An unknown tag is dropped without an answer, as is an order from anybody who is no referee.
    if (!IsFromReferee(game, action) || !target)
        return;
    if (!game.supervision.PausedGame)
        return Answer(game, action, u"FirstDoPause"_s);
    Answer(game, action, u"OpenCtr"_s, Classes::GamePlayerData(*target),
           game.supervision.PlayerTalker.contains(target->Tag));
}

void ControlPlayer(Game& game, const Action& action)
{
    Player* target = WithTag(game.players, action.Value(0));
    const QString order = action.Value(1);
    if (!IsFromReferee(game, action) || !target)
        return;
    if (const QString refusal = Refusal(game, order, *target); !refusal.isEmpty())
        return Answer(game, action, refusal, target->Position);

    // Removing the tag first keeps it from being listed twice when an open microphone is opened
    // again. It also closes the microphone of a player who is killed or revived.
    game.supervision.PlayerTalker.removeAll(target->Tag);
    if (order == u"OpenPlayerMic" && target->IsAlive)
        game.supervision.PlayerTalker.append(target->Tag);
    else if (order == u"KillPlayer" || order == u"RevivePlayer")
        game.SetAlive(*target, order == u"RevivePlayer");
    else if (order != u"ClosePlayerMic")
        return;
    game.Tell(Event(u"RefereeUserCtr"_s, order, target->Tag, action.sender));
}

Task<> AllowPause(Game& game)
{
    // Without a request this returns at once, so it can be awaited wherever a pause would be
    // allowed.
    if (!game.supervision.PauseRequest)
        co_return;
    // Replacing the whole record also drops the request and any talkers left from before.
    game.supervision = {.PausedGame = true};
    {
        // The inner block destroys the pause turn before the state is cleared and the short wait
        // begins.
        Turn pause(game, kPauseTime);
        pause.Show(Event(u"RefereeTurn"_s, game.supervision, game.TagsOf(Attendee::Kind::Referee), pause.Time()));
        co_await pause.RunOut();
    }
    game.supervision = {};
    co_await game.Wait(2s);
}

void ShowNightReport(Game& game)
{
    game.TellReferees(Event(kWorks, u"OpenNightReportPanel"_s, game.nightReport.join(u'\n')));
}

void AddToNightReport(Game& game, const QString& deed, const Player* target)
{
    // A deed "شلیک مافیا" aimed at seat 5 becomes "شلیک مافیا: شماره 5"; without a target the deed
    // stands alone.
    game.nightReport.append(target ? u"%1: شماره %2"_s.arg(deed).arg(target->Position) : deed);
    game.TellReferees(Event(kWorks, u"NewNightEvent"_s, game.nightReport.join(u'\n')));
}

void CloseNightReport(Game& game)
{
    // Emptied here so that the next report does not begin with this night's lines.
    game.nightReport.clear();
    game.TellReferees(Event(kWorks, u"CloseNightReportPanel"_s));
}

} // namespace Standin
