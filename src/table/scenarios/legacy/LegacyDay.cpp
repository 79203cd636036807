#include "table/scenarios/legacy/LegacyDay.h"

#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/scenarios/classic/Mayor.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/legacy/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/SpeakingTurn.h"
#include "table/steps/TalkButtons.h"
#include "table/steps/TeamSteps.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;
using Pose = ClassicPlayerCtr::Pose;

namespace Legacy {

namespace {

/// The server's list alone says who may challenge: this table's talk carries no listener's silence.
std::optional<ChallengeOffer> ChallengeOfferOf(const TableContext& table,
                                               const QList<Classes::AllowedChallenges>& challengers)
{
    const auto own = std::ranges::find(challengers, table.SelfTag(), &Classes::AllowedChallenges::UserTag);
    if (own == challengers.end())
        return std::nullopt;
    const ClassicPlayerCtr* self = table.seating.Self();
    return ChallengeOffer{.availableChallenges = own->AvailableChallenges,
                          .countShown =
                              self ? std::optional(self->PlayerData().Champion.UsageChallenge) : std::nullopt};
}

} // namespace

LegacyDay::LegacyDay(LegacySteps& steps)
    : m_steps(steps)
    , m_listenerActions(steps.table)
    , m_mayorPicker(SeatPicker::Named(steps.table, u"mayor"_s))
{
    TableContext& table = steps.table;
    EventTable& events = table.events;
    events.On(u"IntroductionGoingDay"_s, Dispatch::Beside, this, &LegacyDay::IntroductionGoingDay);
    events.On(u"GoingNextDay"_s, Dispatch::Beside, this, &LegacyDay::GoingNextDay);
    events.On(u"TalkingTurn"_s, Dispatch::Beside, this, &LegacyDay::TalkingTurn);
    events.On(u"SkippedTalkingTurn"_s, Dispatch::Beside, this, &LegacyDay::SkippedTalkingTurn);
    events.On(u"ChallengeTurn"_s, Dispatch::Beside, this, &LegacyDay::ChallengeTurn);
    events.On(u"RequestChallenge"_s, Dispatch::Beside, this, &LegacyDay::RequestChallenge);
    events.On(u"AcceptedChallenge"_s, Dispatch::Beside, this, &LegacyDay::AcceptedChallenge);
    events.On(u"DefenseTurn"_s, Dispatch::Beside, this, &LegacyDay::DefenseTurn);
    events.On(u"SkippedDefenseTurn"_s, Dispatch::Beside, this, &LegacyDay::SkippedDefenseTurn);
    events.On(u"NobodyInDefense"_s, Dispatch::Beside, this, &LegacyDay::NobodyInDefense);

    events.On(u"GoingFirstVoting"_s, Dispatch::Beside, this, &LegacyDay::GoingFirstVoting);
    events.On(u"FirstVotingFor"_s, Dispatch::Beside, this, &LegacyDay::FirstVotingFor);
    events.On(u"FirstVotingPlayerVoted"_s, Dispatch::Beside, this, &LegacyDay::PlayerVoted);
    events.On(u"CountingFirstVote"_s, Dispatch::Beside, this, &LegacyDay::CountingFirstVote);
    events.On(u"SecondVotingInDay"_s, Dispatch::Beside, this, &LegacyDay::SecondVotingInDay);
    events.On(u"SecondVotingPlayerVoted"_s, Dispatch::Beside, this, &LegacyDay::PlayerVoted);
    events.On(u"CountingSecondVoteInDay"_s, Dispatch::Beside, this, &LegacyDay::CountingSecondVoteInDay);
    events.On(u"WakingUpMayor"_s, Dispatch::Beside, this, &LegacyDay::WakingUpMayor);
    events.On(u"MayorWorkDone"_s, Dispatch::Beside, this, &LegacyDay::MayorWorkDone);
    events.On(u"MayorCanceledVoting"_s, Dispatch::Beside, this, &LegacyDay::MayorCanceledVoting);
    events.On(u"MayorSelectedExitVote"_s, Dispatch::Beside, this, &LegacyDay::MayorSelectedExitVote);
    events.On(u"GoingHalfDaySleep"_s, Dispatch::Beside, this, &LegacyDay::GoingHalfDaySleep);
    events.On(u"SecondVotingInNight"_s, Dispatch::Beside, this, &LegacyDay::SecondVotingInNight);
    events.On(u"EndHalfDaySleep"_s, Dispatch::Beside, this, &LegacyDay::EndHalfDaySleep);
    events.On(u"CountingSecondVoteInNight"_s, Dispatch::Beside, this, &LegacyDay::CountingSecondVoteInNight);
}

// The talk.

void LegacyDay::IntroductionGoingDay(const TableEvent& event)
{
    const auto turns = Legacy::IntroductionGoingDay::Read(event);
    m_steps.Run([this, turns](CancelToken token) -> Task<> {
        m_steps.Type(TableText::WithNumber(u"سر صحبت از شماره "_s, turns.first), 3s);
        co_await m_steps.Clip(u"Announcer/Talk/Start"_s, 0s, token);
        co_await m_steps.Clip(NumberClip(turns.first), 500ms, token);
        m_steps.Type(TableText::WithNumber(u"انتهای صحبت شماره "_s, turns.last), 3s);
        co_await m_steps.Clip(u"Announcer/Talk/End"_s, 0s, token);
        if (!token.IsCancelled())
            m_steps.Clip(NumberClip(turns.last));
    });
}

void LegacyDay::GoingNextDay(const TableEvent& event)
{
    const auto day = Legacy::GoingNextDay::Read(event);
    TableContext& table = m_steps.table;
    m_secondVoted = false;
    m_steps.HeadTimerReset();
    m_steps.MafiaLightOff();
    table.cross.Clear();
    table.game.DayNumber = day.dayNumber;
    const QString status = u"روز "_s + DayNumberConverter(day.dayNumber);
    if (!day.isAnnounced) {
        m_steps.Stop();
        ClearSilenceBadges(table);
        table.lights.SetStatus(status);
        return;
    }
    m_steps.Run([this, status](CancelToken token) -> Task<> {
        const QString clip = m_steps.Variant(u"Announcer/ItsDay/Listen"_s);
        m_steps.Type(u"سه ، دو ، یک ، روز میشه و..."_s, 3s);
        m_steps.Clip(clip);
        co_await m_steps.Wait(3s, token);
        if (token.IsCancelled())
            co_return;
        m_steps.table.lights.GoingDay(status);
        m_steps.Type(u"شنونده وقایع شب گذشته هستیم..."_s, 3s);
    });
}

void LegacyDay::TurnOpening()
{
    m_steps.DisableAllWorkerButton();
    m_steps.HeadTimerReset();
}

void LegacyDay::OpenTalk(bool endsChallenge)
{
    TurnOpening();
    if (endsChallenge)
        m_nextTalkIsChallenge = false;
    m_steps.TalkReset();
    m_steps.OutputMute(false);
}

bool LegacyDay::TellSilenced(const QString& tag, bool isSilenced)
{
    const ClassicPlayerCtr* player = m_steps.Find(tag);
    if (!isSilenced || !player)
        return false;
    m_steps.table.toasts.AddToast(
        Warning,
        m_steps.OwnOr(*player, u"روانپزشک برای شما سکوت تجویز کرده و اجازه صحبت کردن ندارید"_s,
                      u"روانپزشک برای شماره "_s, u" سکوت تجویز کرده و اجازه صحبت کردن نداره"_s),
        2);
    return true;
}

void LegacyDay::TalkingTurn(const TableEvent& event)
{
    const auto turn = Legacy::TalkingTurn::Read(event);
    OpenTalk(true);
    m_steps.Stop();
    if (TellSilenced(turn.talker, turn.isSilenced))
        return;
    m_steps.Run([this, turn](CancelToken token) { return TalkingPlayer(turn, token); });
}

Task<> LegacyDay::TalkingPlayer(Legacy::TalkingTurn turn, CancelToken token)
{
    TableContext& table = m_steps.table;
    const std::chrono::milliseconds length = std::chrono::seconds(turn.talkTime - 4);
    const SpeakingTurn talk{.talker = turn.talker,
                            .skipAction = u"SkipMyTalkTurn"_s,
                            .ownTitle = u"نوبت صحبت کردن شماست"_s,
                            .othersTitle = u"صحبت های بازیکن شماره "_s,
                            .othersAfter = u" رو می شنویم"_s,
                            .challenge = ChallengeOfferOf(table, turn.challengers),
                            .keepsAcceptedChallenge = true,
                            .bar = FixedBar(length, length * 4 / 5, length)};
    const TurnEnd ending = co_await RunSpeakingTurn(table, talk, token);
    if (ending == TurnEnd::RanOut)
        ThankYouRule(turn.isLast);
}

void LegacyDay::ChallengeCleanUp()
{
    const QList<ClassicSeatCtr*>& seats = m_steps.table.seating.Seats();
    const auto kept = std::ranges::find_if(seats, &ClassicSeatCtr::HasConfirmedChallenge);
    for (ClassicSeatCtr* seat : seats) {
        if (seat != (kept == seats.end() ? nullptr : *kept))
            seat->RequestChallenge(false);
    }
}

void LegacyDay::ThankYouRule(bool isLast)
{
    m_steps.ThankYou(!isLast || m_nextTalkIsChallenge);
}

void LegacyDay::ChallengeTurn(const TableEvent& event)
{
    const auto turn = Legacy::ChallengeTurn::Read(event);
    OpenTalk(true);
    m_steps.Run([this, turn](CancelToken token) { return ChallengingPlayer(turn, token); });
}

Task<> LegacyDay::ChallengingPlayer(Legacy::ChallengeTurn turn, CancelToken token)
{
    const std::chrono::milliseconds time = std::chrono::seconds(turn.talkTime);
    const SpeakingTurn challenge{.talker = turn.talker,
                                 .skipAction = u"SkipMyTalkTurn"_s,
                                 .ownTitle = u"نوبت صحبت کردن (چالش) شماست"_s,
                                 .othersTitle = u"صحبت های (چالش) بازیکن شماره "_s,
                                 .othersAfter = u" رو می شنویم"_s,
                                 .bar = FixedBar(time - 1s, time * 4 / 5, time)};
    const TurnEnd ending = co_await RunSpeakingTurn(m_steps.table, challenge, token);
    if (ending == TurnEnd::RanOut)
        m_steps.ThankYou(!turn.isLast);
}

void LegacyDay::DefenseTurn(const TableEvent& event)
{
    const auto turn = Legacy::DefenseTurn::Read(event);
    OpenTalk(false);
    m_steps.Stop();
    if (TellSilenced(turn.defender, turn.isSilenced))
        return;
    m_steps.Run([this, turn](CancelToken token) { return DefendingPlayer(turn, token); });
}

Task<> LegacyDay::DefendingPlayer(Legacy::DefenseTurn turn, CancelToken token)
{
    const ClassicPlayerCtr* defender = m_steps.Find(turn.defender);
    if (!defender)
        co_return;
    // The board stays as the call wrote it.
    m_steps.Type(m_steps.OwnOr(*defender, u"لطفا از خودتون دفاع کنید"_s, u"دفاعیه بازیکن شماره "_s, u" رو می شنویم"_s));
    co_await m_steps.Clip(NumberClip(defender->Position()), 0ms, token);
    co_await m_steps.Clip(u"Announcer/Please/Defend"_s, 0ms, token);
    if (token.IsCancelled())
        co_return;
    const std::chrono::milliseconds length = std::chrono::seconds(turn.talkTime - 8);
    const SpeakingTurn defence{.talker = turn.defender,
                               .skipAction = u"SkipDefenseTurn"_s,
                               .listenerButtons = false,
                               .bar = FixedBar(length, length * 4 / 5, length)};
    const TurnEnd ending = co_await RunSpeakingTurn(m_steps.table, defence, token);
    if (ending == TurnEnd::RanOut)
        ThankYouRule(turn.isLast);
}

void LegacyDay::SkippedTalkingTurn(const TableEvent& event)
{
    const auto turn = Legacy::SkippedTurn::Read(event);
    TurnOpening();
    m_steps.TalkReset();
    m_steps.Run([this, turn](CancelToken token) { return Skipped(turn, false, token); });
}

void LegacyDay::SkippedDefenseTurn(const TableEvent& event)
{
    const auto turn = Legacy::SkippedTurn::Read(event);
    TurnOpening();
    m_steps.Run([this, turn](CancelToken token) { return Skipped(turn, true, token); });
}

Task<> LegacyDay::Skipped(Legacy::SkippedTurn turn, bool isDefence, CancelToken)
{
    const ClassicPlayerCtr* player = m_steps.Find(turn.tag);
    if (!player)
        co_return;
    player->Seat().SkipTurn();
    const QString kind = isDefence ? u"دفاع"_s : u"صحبت"_s;
    Markup text;
    if (player->IsSelf())
        text = Markup::Plain(isDefence && !turn.isAutomatic ? u"نوبت دفاعت رو رد کردی"_s : u"نوبت صحبتت رو رد کردی"_s);
    else if (turn.isAutomatic)
        text = TableText::WithNumber(u"اتصال بازیکن شماره "_s, player->Position(),
                                     u" قطع شده و  نوبت %1ش، خودکار رد شد"_s.arg(kind));
    else
        text = TableText::WithNumber(u"بازیکن شماره "_s, player->Position(), u" نوبت %1ش رو رد کرد"_s.arg(kind));
    m_steps.Type(text);
    if (!isDefence)
        ChallengeCleanUp();
    ThankYouRule(turn.isLast);
}

void LegacyDay::NobodyInDefense()
{
    m_steps.HeadTimerReset();
    m_steps.TalkReset();
    m_steps.Run([this](CancelToken token) -> Task<> {
        const QString clip = m_steps.Variant(u"Announcer/NoOne/Defend"_s);
        m_steps.Type(u"هیچکس به دفاعیه نرفت"_s);
        co_await m_steps.Clip(clip, 100ms, token);
    });
}

void LegacyDay::RequestChallenge(const TableEvent& event)
{
    const ClassicPlayerCtr* self = m_steps.table.seating.Self();
    if (const ClassicPlayerCtr* requester = m_steps.Find(Payload::Player::Read(event).tag))
        requester->Seat().RequestChallenge(true, self && self->PlayerData().IsTalking);
}

void LegacyDay::AcceptedChallenge(const TableEvent& event)
{
    TableContext& table = m_steps.table;
    m_nextTalkIsChallenge = true;
    TableButton& button = table.workerButtons[ButtonName::kChallenge];
    button.Hide();
    ClassicPlayerCtr* challenger = m_steps.Find(Payload::Player::Read(event).tag);
    if (!challenger)
        return;

    if (challenger->IsSelf()) {
        table.toasts.AddToast(Successful, u"چالش شما پذیرفته شد"_s);
        challenger->Edit([](Classes::GamePlayerData& record) { --record.Champion.UsageChallenge; });
        button.SetCount(challenger->PlayerData().Champion.UsageChallenge);
    } else {
        table.toasts.AddToast(Warning,
                              TableText::WithNumber(u"به بازیکن شماره "_s, challenger->Position(), u" چالش داده شد"_s));
    }
    challenger->Seat().ConfirmChallenge();
    for (ClassicSeatCtr* seat : table.seating.Seats()) {
        if (seat != &challenger->Seat())
            seat->RequestChallenge(false);
    }
}

// The votes.

Task<> LegacyDay::Vote(QString candidate, QString action, bool mayVote, std::chrono::milliseconds drain,
                       std::chrono::milliseconds pulseAfter, std::chrono::milliseconds rest, CancelToken token)
{
    const bool isNight = action == u"SecondVotingToPlayerInNight";
    VoteTurn turn{.action = action,
                  .target = candidate,
                  .mayVote = mayVote,
                  .isSecret = isNight,
                  .bar = FixedBar(drain, pulseAfter, pulseAfter + rest)};
    if (isNight)
        turn.onCast = [this] { m_secondVoted = true; };
    co_await RunVoteTurn(m_steps.table, turn, token);
    m_steps.DisableAllWorkerButton();
}

void LegacyDay::GoingFirstVoting()
{
    m_steps.HeadTimerReset();
    m_steps.Run([this](CancelToken) -> Task<> {
        m_steps.Clip(u"Announcer/Vote/Going"_s);
        m_steps.Type(u"میریم برای رأی گیری"_s, 2s);
        co_return;
    });
}

void LegacyDay::FirstVotingFor(const TableEvent& event)
{
    const auto vote = Legacy::FirstVotingFor::Read(event);
    TableContext& table = m_steps.table;
    TurnOpening();
    const ClassicPlayerCtr* candidate = m_steps.Find(vote.candidate);
    if (!candidate)
        return;
    if (vote.isGreenPath || vote.isRedCarpet) {
        table.toasts.AddToast(Warning, vote.isGreenPath
                                           ? TableText::WithNumber(u"مسیر سبز : بازیکن شماره "_s, candidate->Position(),
                                                                   u" تحت هیچ شرایطی به دفاع نمیره"_s)
                                           : TableText::WithNumber(u"فرش قرمز : بازیکن شماره "_s, candidate->Position(),
                                                                   u" بدون رأی هم، به دفاع میره"_s));
        ActiveLastCardPanel::Of(table).FinishCardWork();
    }
    m_steps.Run([this, tag = vote.candidate](CancelToken token) -> Task<> {
        ClassicPlayerCtr* candidate = m_steps.Find(tag);
        const auto end = qScopeGuard([candidate] { candidate->SetPose(Pose::Sitting); });
        m_steps.Type(TableText::WithNumber(u"رأی گیری برای شماره "_s, candidate->Position()), 2s);
        co_await m_steps.Clip(NumberClip(candidate->Position()), 0s, token);
        co_await m_steps.Clip(u"Announcer/Please/Standup"_s, 0s, token);
        if (token.IsCancelled())
            co_return;
        candidate->SetPose(Pose::Standing);
        co_await Vote(tag, u"FirstVotingToPlayer"_s, !candidate->IsSelf() && m_steps.SelfAlive(), 10s, 5s, 5s, token);
    });
}

void LegacyDay::PlayerVoted(const TableEvent& event)
{
    const QString voter = Payload::Player::Read(event).tag;
    if (m_steps.IsOwn(voter)) {
        TableButton& button = m_steps.table.workerButtons[ButtonName::kVote];
        button.SetAction({});
        button.Hide();
    }
    if (ClassicPlayerCtr* player = m_steps.Find(voter))
        player->AsyncPlayReAction(kRaisedHand);
}

void LegacyDay::CountingFirstVote(const TableEvent& event)
{
    const auto count = Legacy::VoteCount::Read(event);
    m_steps.HeadTimerReset();
    m_steps.Run([this, count](CancelToken token) -> Task<> {
        ClassicPlayerCtr* candidate = m_steps.Find(count.candidate);
        if (!candidate)
            co_return;
        m_steps.Type(VotesText(count.votes));
        co_await m_steps.Clip(VotesClip(count.votes), 0s, token);
        candidate->SetPose(Pose::Sitting);
        if (count.result == u"NoNeedDefend") {
            m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(), u" به دفاعیه نرفت"_s), 2s);
            m_steps.Clip(u"Announcer/ThankYou"_s);
            co_return;
        }
        m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(), u" میره به دفاعیه"_s), 2s);
        m_steps.Clip(u"Announcer/Vote/Going/Defend"_s);
        candidate->Seat().SetDefence(true);
    });
}

void LegacyDay::SecondVotingInDay(const TableEvent& event)
{
    const QString tag = Payload::Player::Read(event).tag;
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    m_steps.TalkReset();
    m_steps.Run([this, tag](CancelToken token) -> Task<> {
        ClassicPlayerCtr* candidate = m_steps.Find(tag);
        if (!candidate)
            co_return;
        const auto end = qScopeGuard([candidate] { candidate->SetPose(Pose::Sitting); });
        m_steps.Type(u"میریم برای رأی گیری (رأی خروج)"_s);
        co_await m_steps.Clip(u"Announcer/Vote/Going"_s, 0s, token);
        m_steps.Type(TableText::WithNumber(u"رأی خروج برای شماره "_s, candidate->Position()), 2s);
        co_await m_steps.Clip(u"Announcer/Vote/For"_s, 0s, token);
        candidate->SetPose(Pose::Standing);
        co_await m_steps.Clip(NumberClip(candidate->Position()), 0s, token);
        if (token.IsCancelled())
            co_return;
        co_await Vote(tag, u"SecondVotingToPlayerInDay"_s, m_steps.SelfAlive() && !candidate->IsSelf(), 8s, 4s, 4s,
                      token);
    });
}

void LegacyDay::CountingSecondVoteInDay(const TableEvent& event)
{
    const auto count = Legacy::VoteCount::Read(event);
    m_steps.HeadTimerReset();
    if (const ClassicPlayerCtr* candidate = m_steps.Find(count.candidate))
        candidate->Seat().SetDefence(false);
    m_steps.Run([this, count](CancelToken token) -> Task<> {
        ClassicPlayerCtr* candidate = m_steps.Find(count.candidate);
        if (!candidate)
            co_return;
        m_steps.Type(VotesText(count.votes));
        co_await m_steps.Clip(VotesClip(count.votes), 0s, token);

        if (count.result == u"ReadyToGoingNight") {
            m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(), u" از بازی خارج نمیشه"_s), 2s);
            candidate->SetPose(Pose::Sitting);
            m_steps.Clip(u"Announcer/ThankYou"_s);
        } else if (count.result == u"Disconnected") {
            // The town's own verdict is read out a second quicker than a card's penalty.
            co_await m_steps.Die(candidate, LegacySteps::Farewell::Announced, token, 2500ms);
        } else if (count.result == u"SelectLastCard") {
            m_steps.Type(TableText::WithNumber(u"شماره "_s, candidate->Position(),
                                               u" لطفا کارت حرکت آخر خودتون رو انتخاب کنید"_s),
                         2s);
            co_await m_steps.Clip(u"Announcer/LastCard/Select"_s, 0s, token);
            LastCardPanel& cards = LastCardPanel::Of(m_steps.table);
            const auto lock = qScopeGuard([&cards] { cards.Lock(); });
            cards.ShowLastCards(candidate->IsSelf(), count.cardsToDeal);
            co_await m_steps.Bar(8s, 4s, 4s, token);
        }
    });
}

void LegacyDay::WakingUpMayor(const TableEvent& event)
{
    const auto wake = Legacy::WakingUpMayor::Read(event);
    TableContext& table = m_steps.table;
    m_secondVoted = false;
    if (!table.lights.IsNight()) {
        m_steps.Type(u"همه چشم هارو ببندید! به خواب نیم روزی میریم"_s, 2s);
        table.lights.GoingNight(LightController::HalfDayStatus());
    }
    m_steps.HeadTimerReset();
    m_steps.Run([this, wake](CancelToken token) -> Task<> {
        TableContext& table = m_steps.table;
        const auto end = qScopeGuard([this, &wake] {
            m_mayorPicker.Close();
            SetSeatLight(m_steps.table, wake.mayor, false);
        });
        m_steps.Type(u"شهردار بیدار بشه... آیا کاری میکنه ؟"_s, 2s);
        co_await m_steps.Clip(u"Announcer/Mayor/WakeUp"_s, 100ms, token);
        if (token.IsCancelled())
            co_return;

        if (m_steps.IsOwn(wake.mayor)) {
            if (!m_steps.SelfAlive()) {
                table.toasts.AddToast(Warning, u"طبیعی جلوه بدیم، مثلا زنده ای :)"_s);
            } else if (!wake.isFree) {
                table.toasts.AddToast(Warning, u"متأسفم خودت داخل رأی گیری هستی و نمی تونی کاری انجام بدی !"_s);
                table.serverReAct.ShowServerReAction(u"HandCuff"_s, 4s);
            } else {
                table.toasts.AddToast(Warning, u"تصمیمی برای دادن رأی خروج یا ملغی کردن رأی گیری داری ؟"_s);
                // The defenders come by seat number, and the picker sends their tags.
                m_mayorPicker.Show(MayorPicker(wake.defenders));
                SetSeatLight(table, wake.mayor, true);
            }
        }
        m_steps.Type(u"در انتظار دستور شهردار..."_s);
        co_await m_steps.Bar(19s, 14s, 5s, token);
    });
}

void LegacyDay::MayorWorkDone()
{
    m_secondVoted = false;
    m_steps.HeadTimerReset();
    m_steps.Type(u"متشکرم"_s);
    m_steps.DisableAllWorkerButton();
    m_steps.Clip(u"Announcer/ThankYou"_s);
    m_mayorPicker.Close();
    m_steps.MafiaLightOff();
}

void LegacyDay::ClearDefence()
{
    ClearDefenceBadges(m_steps.table);
}

void LegacyDay::MayorCanceledVoting()
{
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    ClearDefence();
    m_steps.Run([this](CancelToken token) -> Task<> {
        m_steps.Type(u"شهردار رأی گیری رو ملغی کرد"_s, 2s);
        co_await m_steps.Clip(u"Announcer/Mayor/Voting/Canceled"_s, 100ms, token);
    });
}

void LegacyDay::MayorSelectedExitVote(const TableEvent& event)
{
    const int position = event.Number(1);
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    ClearDefence();
    m_steps.Run([this, position](CancelToken token) -> Task<> {
        m_steps.Type(TableText::WithNumber(u"شهردار رأی خروج مستقیم داد به شماره "_s, position), 4s);
        co_await m_steps.Clip(u"Announcer/Mayor/Voting/Exit"_s, 100ms, token);
        co_await m_steps.Clip(NumberClip(position), 0s, token);
    });
}

void LegacyDay::GoingHalfDaySleep()
{
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    m_steps.TalkReset();
    m_steps.Run([this](CancelToken token) -> Task<> {
        const QString clip = m_steps.Variant(u"Announcer/EyeClose/HalfDay"_s);
        m_steps.Type(u"همه چشم هارو ببندید! به خواب نیم روزی میریم"_s, 3s);
        co_await m_steps.Clip(clip, 100ms, token);
        m_steps.table.lights.GoingNight(LightController::HalfDayStatus());
    });
}

void LegacyDay::SecondVotingInNight(const TableEvent& event)
{
    const auto vote = Legacy::SecondVotingInNight::Read(event);
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    m_mayorPicker.Close();
    m_steps.MafiaLightOff();
    m_steps.Run([this, vote](CancelToken token) -> Task<> {
        TableContext& table = m_steps.table;
        ClassicPlayerCtr* candidate = m_steps.Find(vote.candidate);
        if (!candidate)
            co_return;
        const auto end = qScopeGuard([candidate] { candidate->Seat().SetupLight(false); });
        m_steps.Type(TableText::WithNumber(u"رأی خروج برای شماره "_s, candidate->Position()), 2s);
        co_await m_steps.Clip(u"Announcer/Vote/For"_s, 0s, token);
        co_await m_steps.Clip(NumberClip(candidate->Position()), 0s, token);
        if (token.IsCancelled())
            co_return;

        candidate->Seat().SetupLight(true);
        const bool mayVote = vote.voters.contains(table.SelfTag());
        if (!mayVote && m_steps.SelfAlive())
            table.toasts.AddToast(Warning, m_secondVoted ? u"شما قبلا رأی دادی و دیگه نمی تونی رأی بدی"_s
                                                         : u"شما خودت توی دفاع هستی و نمی تونی رأی بدی"_s);
        co_await Vote(vote.candidate, u"SecondVotingToPlayerInNight"_s, mayVote && !candidate->IsSelf(), 10s, 5s, 5s,
                      token);
    });
}

void LegacyDay::EndHalfDaySleep()
{
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    m_steps.MafiaLightOff();
    m_steps.Run([this](CancelToken token) -> Task<> {
        m_steps.table.board.Clear();
        co_await m_steps.Clip(u"Announcer/ItsDay"_s, 200ms, token);
        m_steps.table.lights.GoingDay(u"روز "_s + DayNumberConverter(m_steps.table.game.DayNumber));
        m_steps.Type(u"میریم برای شمارش رأی ها"_s);
    });
}

void LegacyDay::CountingSecondVoteInNight(const TableEvent& event)
{
    const auto lines = Legacy::SeatVotes::Read(event);
    TableContext& table = m_steps.table;
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    m_steps.MafiaLightOff();
    if (table.lights.IsNight()) {
        table.board.Clear();
        table.lights.GoingDay(u"روز "_s + DayNumberConverter(table.game.DayNumber));
    }
    m_steps.Run([this, lines](CancelToken token) -> Task<> {
        for (const SeatVotes& line : lines) {
            m_steps.Type(Markup::FromTags(u"شماره <font=Alata-Outline>"_s) +
                             Markup::Plain(PosNumberConverter(line.position)) + Markup::FromTags(u"</font> ، "_s) +
                             TableText::WithNumber({}, line.votes, u" رأی"_s),
                         3s);
            co_await m_steps.Clip(NumberClip(line.position), 0s, token);
            co_await m_steps.Clip(VotesClip(line.votes), 200ms, token);
        }
    });
}

} // namespace Legacy
