/*
 * Leads the legacy table through its day: the day's opening, talks and challenges, defences, the
 * vote on who must defend, the exit vote, and the half-day sleep in which the mayor may rule. The
 * constructor binds the table's events to these steps. Most are turns that take over from the
 * previous one, while raised hands and challenge marks go up beside the turn that is running.
 * Steps clear the timer, buttons, lights and badges left by earlier ones, since a turn can be cut
 * off at any await. LegacySteps holds hasVotedInHalfDay, which the night vote sets and the mayor's
 * steps and the new day reset.
 */
#include "table/scenarios/legacy/LegacyDay.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/phases/ExitVote.h"
#include "table/phases/FirstVote.h"
#include "table/phases/Morning.h"
#include "table/scenarios/classic/Mayor.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/steps/Narration.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/SpeakingTurn.h"
#include "table/steps/TalkButtons.h"
#include "table/steps/TeamSteps.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"

#include <QScopeGuard>

using enum ToastController::Type;
using Pose = ClassicPlayerCtr::Pose;

namespace Legacy {

namespace {

/// The server's list alone says who may challenge: this table's talk carries no listener's silence.
std::optional<ChallengeOffer> ChallengeOfferOf(const TableContext& table,
                                               const QList<Classes::ClassicAllowedChallenges>& challengers)
{
    // The player's own entry is found by his tag. Without one there is no offer, so he cannot ask
    // for a challenge; with one but no seat of his own, the offer stands and just the count is
    // left out.
    const auto own = std::ranges::find(challengers, table.SelfTag(), &Classes::ClassicAllowedChallenges::UserTag);
    if (own == challengers.end())
        return std::nullopt;
    const ClassicPlayerCtr* self = table.seating.Self();
    return ChallengeOffer{.availableChallenges = own->AvailableChallenges,
                          .countShown =
                              self ? std::optional(self->PlayerData().Champion.UsageChallenge) : std::nullopt};
}

/// The server's time of a turn, which it gives here in whole seconds.
std::chrono::milliseconds LengthOf(const Classes::TurnTimeData& time)
{
    // The duration is rounded to the nearest whole second, so 29.6 becomes 30.
    return std::chrono::seconds(qRound(time.Duration));
}

/// A talk of the server's length, less what its call-up takes, on a bar that pulses in its last fifth.
TimerBar TalkBar(const Classes::TurnTimeData& time, std::chrono::seconds callUp)
{
    // A turn of 60 seconds with a call-up of 4 gives a bar of 56 seconds that pulses from 44.8.
    // The turn has to be longer than its call-up, or the bar would have no length left.
    const std::chrono::milliseconds length = LengthOf(time) - callUp;
    return FixedBar(length, length * 4 / 5, length);
}

} // namespace

LegacyDay::LegacyDay(LegacySteps& steps)
    : m_steps(steps)
    , m_table(steps.table)
    , m_listenerActions(steps.table)
    , m_mayorPicker(SeatPicker::Named(steps.table, u"mayor"_s))
{
    EventTable& events = m_table.events;
    // Each of the day's steps is a turn but for the marks that go up beside it.
    const auto turn = [this, &events](const QString& name, auto handler) {
        // Shorthand for handlers that need no reader function for their payload; where one is
        // needed, as for TalkingTurn, it is passed to On directly.
        events.On(name, Dispatch::Turn, this, handler);
    };
    turn(u"IntroductionGoingDay"_s, &LegacyDay::IntroductionGoingDay);
    turn(u"GoingNextDay"_s, &LegacyDay::GoingNextDay);
    events.On(u"TalkingTurn"_s, Dispatch::Turn, &ReadTalkTurn, this, &LegacyDay::TalkingTurn);
    events.On(u"SkippedTalkingTurn"_s, Dispatch::Turn,
              [this](const TableEvent& skip) { Skipped(ReadSkip(skip), false); });
    events.On(u"ChallengeTurn"_s, Dispatch::Turn, &ReadChallengeTurn, this, &LegacyDay::ChallengeTurn);
    events.On(u"RequestChallenge"_s, Dispatch::Beside,
              [this](const Payload::Player& requester) { ShowChallengeRequest(m_table, requester.tag); });
    events.On(u"AcceptedChallenge"_s, Dispatch::Beside, [this](const Payload::Player& challenger) {
        AcceptChallenge(m_table, challenger.tag, u"به بازیکن شماره "_s, u" چالش داده شد"_s);
    });
    events.On(u"DefenseTurn"_s, Dispatch::Turn, &ReadDefenceTurn, this, &LegacyDay::DefenseTurn);
    events.On(u"SkippedDefenseTurn"_s, Dispatch::Turn,
              [this](const TableEvent& skip) { Skipped(ReadSkip(skip), true); });
    turn(u"NobodyInDefense"_s, &LegacyDay::NobodyInDefense);

    events.On(u"GoingFirstVoting"_s, Dispatch::Turn, [this] {
        m_table.StopTimer();
        CallFirstVote(m_table);
    });
    turn(u"FirstVotingFor"_s, &LegacyDay::FirstVotingFor);
    // A vote is shown beside the running turn. Were it a turn itself, the first raised hand would
    // end the voting.
    events.On(u"FirstVotingPlayerVoted"_s, Dispatch::Beside, this, &LegacyDay::PlayerVoted);
    events.On(u"CountingFirstVote"_s, Dispatch::Turn, &ReadFirstVoteCount, this, &LegacyDay::CountingFirstVote);
    turn(u"SecondVotingInDay"_s, &LegacyDay::SecondVotingInDay);
    events.On(u"SecondVotingPlayerVoted"_s, Dispatch::Beside, this, &LegacyDay::PlayerVoted);
    events.On(u"CountingSecondVoteInDay"_s, Dispatch::Turn, &ReadExitVoteCount, this,
              &LegacyDay::CountingSecondVoteInDay);
    turn(u"WakingUpMayor"_s, &LegacyDay::WakingUpMayor);
    // His thanks end his turn, so that its bar stops with them.
    events.On(u"MayorWorkDone"_s, Dispatch::AfterTurn, [this] {
        m_steps.hasVotedInHalfDay = false;
        ThankTheMayor(m_table);
    });
    turn(u"MayorCanceledVoting"_s, &LegacyDay::MayorCanceledVoting);
    turn(u"MayorSelectedExitVote"_s, &LegacyDay::MayorSelectedExitVote);
    events.On(u"GoingHalfDaySleep"_s, Dispatch::Turn,
              [this](CancelToken token) { return CloseEyesForHalfDay(m_table, std::move(token)); });
    events.On(u"SecondVotingInNight"_s, Dispatch::Turn, &ReadNightVote, this, &LegacyDay::SecondVotingInNight);
    events.On(u"EndHalfDaySleep"_s, Dispatch::Turn,
              [this](CancelToken token) { return EndHalfDay(m_table, std::move(token)); });
    turn(u"CountingSecondVoteInNight"_s, &LegacyDay::CountingSecondVoteInNight);
}

// The talk.

Task<> LegacyDay::IntroductionGoingDay(Legacy::IntroductionGoingDay turns, CancelToken token)
{
    m_steps.Type(TableText::WithNumber(u"سر صحبت از شماره "_s, turns.first), 3s);
    co_await Announce(m_table, u"Announcer/Talk/Start"_s, token);
    co_await Announce(m_table, NumberClip(turns.first), token, 500ms);
    m_steps.Type(TableText::WithNumber(u"انتهای صحبت شماره "_s, turns.last), 3s);
    co_await Announce(m_table, u"Announcer/Talk/End"_s, token);
    // Play takes no token and is not awaited, so the cancel check has to stand in front of it;
    // otherwise a cancelled introduction would still speak the last number.
    if (!token.IsCancelled())
        m_table.announcer.Play(NumberClip(turns.last));
}

Task<> LegacyDay::GoingNextDay(Legacy::GoingNextDay day, CancelToken token)
{
    // A new day forgets whether the player voted in the last half-day, so the night vote's notice
    // starts afresh.
    m_steps.hasVotedInHalfDay = false;
    m_table.StopTimer();
    SwitchSeatLightsOff(m_table);
    m_table.cross.Clear();
    // An announced day is left wholly to BreakDay. The quiet path sets the day's number, takes off
    // yesterday's silence badges and changes the light's status without a word.
    if (day.isAnnounced) {
        co_await BreakDay(m_table, day.dayNumber, token);
        co_return;
    }
    m_table.game.DayNumber = day.dayNumber;
    ClearSilenceBadges(m_table);
    m_table.lights.SetStatus(LightController::DayStatus(day.dayNumber));
}

// Clears the buttons and the bar of the turn before. It is the common start of talks, defences,
// skips and the first vote.
void LegacyDay::TurnOpening()
{
    m_table.HideWorkerButtons();
    m_table.StopTimer();
}

// A talk or a challenge passes true and so uses up the mark that the next talk is a challenge; a
// defence passes false and leaves the mark standing. Everyone is seated and the player's own
// speaker is switched off before the new talker is called.
void LegacyDay::OpenTalk(bool endsChallenge)
{
    TurnOpening();
    if (endsChallenge)
        m_table.game.nextTalkIsChallenge = false;
    SeatEveryone(m_table);
    m_table.voice.ChangeSelfSpeakerState(false);
}

// Returns true when the player is silenced and has been named in a toast, which tells the caller
// to end the turn there. A tag with nobody seated gives false even if it is marked silenced, so
// the caller has to deal with a missing player itself.
bool LegacyDay::TellSilenced(const QString& tag, bool isSilenced)
{
    const ClassicPlayerCtr* player = m_table.seating.Find(tag);
    if (!isSilenced || !player)
        return false;
    m_table.toasts.AddToast(Warning,
                            m_steps.OwnOr(*player, u"روانپزشک برای شما سکوت تجویز کرده و اجازه صحبت کردن ندارید"_s,
                                          u"روانپزشک برای شماره "_s, u" سکوت تجویز کرده و اجازه صحبت کردن نداره"_s),
                            2);
    return true;
}

Task<> LegacyDay::TalkingTurn(Payload::TalkTurn turn, CancelToken token)
{
    OpenTalk(true);
    // value(0) gives a default entry when the list is empty, where plain indexing would read past
    // its end.
    if (TellSilenced(turn.talker, turn.talkers.value(0).IsSilence))
        co_return;
    // An accepted challenge is kept past the end of this talk, because the challenger's own turn
    // comes after it. Four seconds of the turn's time are taken off for the call-up.
    const SpeakingTurn talk{.talker = turn.talker,
                            .skipAction = u"SkipMyTalkTurn"_s,
                            .ownTitle = u"نوبت صحبت کردن شماست"_s,
                            .othersTitle = u"صحبت های بازیکن شماره "_s,
                            .othersAfter = u" رو می شنویم"_s,
                            .challenge = ChallengeOfferOf(m_table, turn.challenges),
                            .keepsAcceptedChallenge = true,
                            .bar = TalkBar(turn.time, 4s)};
    const TurnEnd ending = co_await RunSpeakingTurn(m_table, talk, token);
    // Thanks are said here only when the time ran out. A talker who skips is thanked by Skipped,
    // and a turn cut off for another reason ends without a word.
    if (ending == TurnEnd::RanOut)
        ThankTalker(m_table, turn.isLast);
}

Task<> LegacyDay::ChallengeTurn(Payload::ChallengeTurn turn, CancelToken token)
{
    OpenTalk(true);
    const std::chrono::milliseconds time = LengthOf(turn.time);
    // The bar drains a second before the turn ends. With 20 seconds it is empty at 19, pulses from
    // 16 and ends at 20. No challenge is offered within a challenge, so that field is left unset.
    const SpeakingTurn challenge{.talker = turn.talker,
                                 .skipAction = u"SkipMyTalkTurn"_s,
                                 .ownTitle = u"نوبت صحبت کردن (چالش) شماست"_s,
                                 .othersTitle = u"صحبت های (چالش) بازیکن شماره "_s,
                                 .othersAfter = u" رو می شنویم"_s,
                                 .bar = FixedBar(time - 1s, time * 4 / 5, time)};
    const TurnEnd ending = co_await RunSpeakingTurn(m_table, challenge, token);
    if (ending == TurnEnd::RanOut)
        SayThankYou(m_table, !turn.isLast);
}

Task<> LegacyDay::DefenseTurn(Payload::DefenceTurn turn, CancelToken token)
{
    OpenTalk(false);
    const ClassicPlayerCtr* defender = m_table.seating.Find(turn.defender);
    // TellSilenced is asked first so that a silenced defender is named before the turn ends. The
    // second test covers a defender who is not seated, for whom it returns false.
    if (TellSilenced(turn.defender, turn.isSilenced) || !defender)
        co_return;
    // The board stays as the call wrote it.
    m_steps.Type(m_steps.OwnOr(*defender, u"لطفا از خودتون دفاع کنید"_s, u"دفاعیه بازیکن شماره "_s, u" رو می شنویم"_s));
    co_await Announce(m_table, NumberClip(defender->Position()), token);
    co_await Announce(m_table, u"Announcer/Please/Defend"_s, token);
    if (token.IsCancelled())
        co_return;
    // The titles are left unset because the call above has already written the board. The call-up
    // takes eight seconds here against four in a talk, as two clips are awaited before the bar
    // starts.
    const SpeakingTurn defence{.talker = turn.defender,
                               .skipAction = u"SkipDefenseTurn"_s,
                               .listenerButtons = false,
                               .bar = TalkBar(turn.time, 8s)};
    const TurnEnd ending = co_await RunSpeakingTurn(m_table, defence, token);
    if (ending == TurnEnd::RanOut)
        ThankTalker(m_table, turn.isLast);
}

// Serves both skipped talks and skipped defences, with isDefence choosing the words. After a talk
// everyone is seated and open challenges are withdrawn; after a defence the poses and challenges
// are left alone.
void LegacyDay::Skipped(const Payload::SkippedDefence& turn, bool isDefence)
{
    TurnOpening();
    if (!isDefence)
        SeatEveryone(m_table);
    const ClassicPlayerCtr* player = m_table.seating.Find(turn.tag);
    if (!player)
        return;
    player->Seat().SkipTurn();
    const QString kind = isDefence ? u"دفاع"_s : u"صحبت"_s;
    Markup text;
    // The wording has three cases: the player's own skip, a skip made for him because his
    // connection dropped, and another player's choice to skip. The last two carry his seat number.
    if (player->IsSelf())
        text =
            Markup::Plain(isDefence && !turn.isDisconnected ? u"نوبت دفاعت رو رد کردی"_s : u"نوبت صحبتت رو رد کردی"_s);
    else if (turn.isDisconnected)
        text = TableText::WithNumber(u"اتصال بازیکن شماره "_s, player->Position(),
                                     u" قطع شده و  نوبت %1ش، خودکار رد شد"_s.arg(kind));
    else
        text = TableText::WithNumber(u"بازیکن شماره "_s, player->Position(), u" نوبت %1ش رو رد کرد"_s.arg(kind));
    m_steps.Type(text);
    // Only a challenge that the talker accepted outlives his skip.
    if (!isDefence)
        WithdrawChallenges(m_table, true);
    ThankTalker(m_table, turn.isLast);
}

Task<> LegacyDay::NobodyInDefense(CancelToken token)
{
    m_table.StopTimer();
    SeatEveryone(m_table);
    const QString clip = m_table.announcer.Variant(u"Announcer/NoOne/Defend"_s);
    m_steps.Type(u"هیچکس به دفاعیه نرفت"_s);
    co_await Announce(m_table, clip, token, 100ms);
}

// The votes.

Task<> LegacyDay::Vote(QString candidate, QString action, bool mayVote, std::chrono::milliseconds drain,
                       std::chrono::milliseconds pulseAfter, CancelToken token)
{
    // The action's name alone tells a night vote from a day vote. It makes the vote secret and
    // turns on the record of having voted, so a renamed action has to be changed here as well.
    const bool isNight = action == u"SecondVotingToPlayerInNight";
    // The bar's end is twice the pulse's start. The callers pass 10 and 5 or 8 and 4 seconds, so
    // the end falls together with the drain; a new pair should keep that ratio or the two will
    // part.
    VoteTurn turn{.action = action,
                  .target = candidate,
                  .mayVote = mayVote,
                  .isSecret = isNight,
                  .bar = FixedBar(drain, pulseAfter, 2 * pulseAfter)};
    // The mark is set when the player casts his vote, and SecondVotingInNight reads it at the next
    // candidate to tell him why he may not vote again.
    if (isNight)
        turn.onCast = [this] { m_steps.hasVotedInHalfDay = true; };
    co_await RunVoteTurn(m_table, turn, token);
    m_table.HideWorkerButtons();
}

Task<> LegacyDay::FirstVotingFor(Legacy::FirstVotingFor vote, CancelToken token)
{
    TurnOpening();
    ClassicPlayerCtr* candidate = m_table.seating.Find(vote.candidate);
    if (!candidate)
        co_return;
    // Either mark only adds a notice and ends the active card; the vote is still held. If both
    // were set, the green path's text would be the one shown.
    if (vote.isGreenPath || vote.isRedCarpet) {
        m_table.toasts.AddToast(
            Warning, vote.isGreenPath ? TableText::WithNumber(u"مسیر سبز : بازیکن شماره "_s, candidate->Position(),
                                                              u" تحت هیچ شرایطی به دفاع نمیره"_s)
                                      : TableText::WithNumber(u"فرش قرمز : بازیکن شماره "_s, candidate->Position(),
                                                              u" بدون رأی هم، به دفاع میره"_s));
        ActiveLastCardPanel::Of(m_table).FinishCardWork();
    }
    // He stands until the count seats him after his votes are read.
    m_steps.Type(TableText::WithNumber(u"رأی گیری برای شماره "_s, candidate->Position()), 2s);
    co_await Announce(m_table, NumberClip(candidate->Position()), token);
    co_await Announce(m_table, u"Announcer/Please/Standup"_s, token);
    // A turn cancelled during the call must not stand the candidate up or open a vote that no
    // longer counts.
    if (token.IsCancelled())
        co_return;
    candidate->SetPose(Pose::Standing);
    co_await Vote(vote.candidate, u"FirstVotingToPlayer"_s, true, 10s, 5s, token);
}

void LegacyDay::PlayerVoted(const Payload::Player& voter)
{
    // The player's own vote takes the action off the button before hiding it, so it cannot be
    // pressed twice. The raised hand is then shown for whoever voted, himself included.
    if (m_table.IsSelf(voter.tag)) {
        TableButton& button = m_table.workerButtons[ButtonName::kVote];
        button.SetAction({});
        button.Hide();
    }
    if (ClassicPlayerCtr* player = m_table.seating.Find(voter.tag))
        player->AsyncPlayReAction(kRaisedHand);
}

Task<> LegacyDay::CountingFirstVote(Payload::FirstVoteCount count, CancelToken token)
{
    m_table.StopTimer();
    ClassicPlayerCtr* candidate = m_table.seating.Find(count.accused);
    if (!candidate)
        co_return;
    m_steps.Type(VotesText(count.votes));
    co_await Announce(m_table, VotesClip(count.votes), token);
    // He sits only after his votes have been read, which ends the standing that FirstVotingFor
    // began.
    candidate->SetPose(Pose::Sitting);
    if (!count.mustDefend) {
        m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(), u" به دفاعیه نرفت"_s), 2s);
        SayThankYou(m_table);
        co_return;
    }
    m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(), u" میره به دفاعیه"_s), 2s);
    // The clip is not awaited, so the defence badge goes up while it is heard. The badge stays
    // until his exit vote is counted, the mayor rules, or one of the steps that clear all defence
    // badges comes.
    m_table.announcer.Play(u"Announcer/Vote/Going/Defend"_s);
    candidate->Seat().SetDefence(true);
}

Task<> LegacyDay::SecondVotingInDay(Payload::Player vote, CancelToken token)
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    SeatEveryone(m_table);
    ClassicPlayerCtr* candidate = m_table.seating.Find(vote.tag);
    if (!candidate)
        co_return;
    // He stands until the count seats him, or calls him to his card, or to his death.
    m_steps.Type(u"میریم برای رأی گیری (رأی خروج)"_s);
    co_await Announce(m_table, u"Announcer/Vote/Going"_s, token);
    m_steps.Type(TableText::WithNumber(u"رأی خروج برای شماره "_s, candidate->Position()), 2s);
    co_await Announce(m_table, u"Announcer/Vote/For"_s, token);
    // He stands between the words of the call and his number, so the table sees who is meant as
    // the number is read.
    candidate->SetPose(Pose::Standing);
    co_await Announce(m_table, NumberClip(candidate->Position()), token);
    if (token.IsCancelled())
        co_return;
    // The exit vote by day is given eight seconds and pulses from the fourth, a little shorter
    // than the ten of the first vote.
    co_await Vote(vote.tag, u"SecondVotingToPlayerInDay"_s, true, 8s, 4s, token);
}

Task<> LegacyDay::CountingSecondVoteInDay(Payload::ExitVoteCount count, CancelToken token)
{
    m_table.StopTimer();
    ClassicPlayerCtr* candidate = m_table.seating.Find(count.defender);
    if (!candidate)
        co_return;
    // The badge goes before the votes are read, because his defence is over whatever the verdict.
    candidate->Seat().SetDefence(false);
    m_steps.Type(VotesText(count.votes));
    co_await Announce(m_table, VotesClip(count.votes), token);

    // The result comes with the event and is not worked out from the votes. Of the four cases only
    // a return to the game seats the candidate here; with Unknown the votes have been read and
    // nothing more happens.
    switch (count.result) {
    case Answers::ExitVote::ReadyToGoingNight:
        m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(), u" از بازی خارج نمیشه"_s), 2s);
        candidate->SetPose(Pose::Sitting);
        SayThankYou(m_table);
        break;
    case Answers::ExitVote::Dc:
        // The town's own verdict is read out a second quicker than a card's penalty.
        co_await m_steps.Die(candidate, LegacySteps::Farewell::Announced, token, 2500ms);
        break;
    case Answers::ExitVote::SelectLastCard: {
        m_steps.Type(
            TableText::WithNumber(u"شماره "_s, candidate->Position(), u" لطفا کارت حرکت آخر خودتون رو انتخاب کنید"_s),
            2s);
        co_await Announce(m_table, u"Announcer/LastCard/Select"_s, token);
        LastCardPanel& cards = LastCardPanel::Of(m_table);
        // The braces of this case bound the guard, so the cards are locked as soon as the bar ends
        // or the turn is cut off. The panel is the one LegacyCards uses, which takes up the events
        // that follow the choice.
        const auto lock = qScopeGuard([&cards] { cards.Lock(); });
        cards.ShowLastCards(candidate->IsSelf(), count.cardCount);
        co_await RunBar(m_table, FixedBar(8s, 4s, 8s), token);
        break;
    }
    case Answers::ExitVote::Unknown:
        break;
    }
}

Task<> LegacyDay::WakingUpMayor(Legacy::WakingUpMayor wake, CancelToken token)
{
    // A new half-day begins, so a vote cast in an earlier one must not count against the player.
    m_steps.hasVotedInHalfDay = false;
    // The half-day's line would be typed over at once by the call.
    if (!m_table.lights.IsNight())
        m_table.lights.GoingNight(LightController::HalfDayStatus());
    m_table.StopTimer();
    // The defenders come by seat number, and the picker sends their tags.
    const RoleTurn turn{.holder = wake.mayor,
                        .wakeUpClip = u"Announcer/Mayor/WakeUp"_s,
                        .warning = u"تصمیمی برای دادن رأی خروج یا ملغی کردن رأی گیری داری ؟"_s,
                        .choice = MayorPicker(wake.defenders),
                        .isBlocked = !wake.isFree,
                        .blockedNotice = kMayorHandcuffed,
                        .blockedReaction = Answers::TableSign::HandCuff,
                        .deadNotice = kPlaysOnNotice,
                        .bar = FixedBar(19s, 14s, 19s),
                        .waitingLine = u"در انتظار دستور شهردار..."_s};
    // Typed after the change of light, so that the line is not lost to whatever the change writes
    // on the board.
    m_steps.Type(u"شهردار بیدار بشه... آیا کاری میکنه ؟"_s, 2s);
    co_await RunRoleTurn(m_table, m_mayorPicker, turn, token);
}

// The mayor's word settles the vote for all the defenders, so every defence badge is cleared,
// along with the bar and buttons of his turn. Both of his rulings begin with this.
void LegacyDay::MayorRuled()
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    ClearDefenceBadges(m_table);
}

Task<> LegacyDay::MayorCanceledVoting(CancelToken token)
{
    MayorRuled();
    m_steps.Type(u"شهردار رأی گیری رو ملغی کرد"_s, 2s);
    co_await Announce(m_table, u"Announcer/Mayor/Voting/Canceled"_s, token, 100ms);
}

Task<> LegacyDay::MayorSelectedExitVote(MayorExpels choice, CancelToken token)
{
    MayorRuled();
    // The ruling carries the seat's number itself, so no player is looked up and the line is read
    // even if the seat has since emptied.
    m_steps.Type(TableText::WithNumber(u"شهردار رأی خروج مستقیم داد به شماره "_s, choice.position), 4s);
    co_await Announce(m_table, u"Announcer/Mayor/Voting/Exit"_s, token, 100ms);
    co_await Announce(m_table, NumberClip(choice.position), token);
}

Task<> LegacyDay::SecondVotingInNight(Payload::NightVote vote, CancelToken token)
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    // The night vote can follow straight on the mayor's turn, so his picker is closed in case it
    // is still open, and the light of the candidate before is put out.
    m_mayorPicker.Close();
    SwitchSeatLightsOff(m_table);
    ClassicPlayerCtr* candidate = m_table.seating.Find(vote.target);
    if (!candidate)
        co_return;
    // Set before the light goes on, so the early return after the clips and a vote cut off midway
    // both leave the seat dark.
    const auto end = qScopeGuard([candidate] { candidate->Seat().SetupLight(false); });
    m_steps.Type(TableText::WithNumber(u"رأی خروج برای شماره "_s, candidate->Position()), 2s);
    co_await Announce(m_table, u"Announcer/Vote/For"_s, token);
    co_await Announce(m_table, NumberClip(candidate->Position()), token);
    if (token.IsCancelled())
        co_return;

    candidate->Seat().SetupLight(true);
    // The list of voters that came with the event decides who may vote. One who is left out still
    // sees the vote run, but without the right to cast.
    const bool mayVote = vote.voters.contains(m_table.SelfTag());
    // A player who voted for the first candidate has the mark set, so at the second he is told
    // that he has already voted. A defender who has cast nothing has it unset and is told that he
    // is in the defence himself. The dead get no notice.
    if (!mayVote && m_table.seating.SelfAlive())
        m_table.toasts.AddToast(Warning, m_steps.hasVotedInHalfDay ? u"شما قبلا رأی دادی و دیگه نمی تونی رأی بدی"_s
                                                                   : u"شما خودت توی دفاع هستی و نمی تونی رأی بدی"_s);
    co_await Vote(vote.target, u"SecondVotingToPlayerInNight"_s, mayVote, 10s, 5s, token);
}

Task<> LegacyDay::CountingSecondVoteInNight(Payload::NightVoteCounts reading, CancelToken token)
{
    m_table.StopTimer();
    m_table.HideWorkerButtons();
    SwitchSeatLightsOff(m_table);
    // The half-day's dark ends before the results are read. If the light has already changed, the
    // board and the light are left as they are.
    if (m_table.lights.IsNight()) {
        m_table.board.Clear();
        m_table.lights.GoingDay(LightController::DayStatus(m_table.game.DayNumber));
    }
    // The results are read in the order in which they came. The line goes up first, then the
    // seat's number and its votes are spoken in turn, with a pause of 200 ms before the next one.
    for (const Payload::NightVoteCounts::Line& line : std::as_const(reading.lines)) {
        // Only the fixed pieces are parsed for tags. The seat's number is added as plain text
        // between them, so that it falls inside the font tag opened before it.
        m_steps.Type(Markup::FromTags(u"شماره <font=Alata-Outline>"_s) +
                         Markup::Plain(Utility::PosNumberConverter(line.seat)) + Markup::FromTags(u"</font> ، "_s) +
                         TableText::WithNumber({}, line.votes, u" رأی"_s),
                     3s);
        co_await Announce(m_table, NumberClip(line.seat), token);
        co_await Announce(m_table, VotesClip(line.votes), token, 200ms);
    }
}

} // namespace Legacy
