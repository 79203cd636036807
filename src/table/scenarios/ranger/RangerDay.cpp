/*
 * Runs Ranger's day: talks and challenges, the shots of players with a gun, testaments and the
 * deaths after them. A talk or challenge brings the list of gun holders, from which a player with
 * an unused gun gets a button. Pressing it sends a request; the approval raises his gun, his turn
 * opens the picker, and the outcome event fires the shot and then reveals the bullet. Testaments
 * are speaking turns as well, preceded by a call to stand up. The picker is shared by the
 * shooter's turn and its outcome, and the gun button by all speaking turns that list shooters.
 */
#include "table/scenarios/ranger/RangerDay.h"

#include "assets/Art.h"
#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/scenarios/ranger/MafiaOperation.h"
#include "table/scenarios/ranger/Payloads.h"
#include "table/steps/Countdown.h"
#include "table/steps/Death.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/SpeakingTurn.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using Pose = ClassicPlayerCtr::Pose;
using enum ToastController::Type;

namespace {

const QString kSkipTalk = u"SkipMyTalkTurn"_s;

PickerDescription DayShooterPicker(const QList<int>& seats)
{
    // Two actions are named: one for the confirm button, one for the aim as it moves.
    // DayShooterAimed shows the other players' side of the latter.
    return {.heading = u"شلیک روز"_s,
            .card = Art::RoleCard(u"RifleMan"_s),
            .title = u"شماره بازیکنی که میخوای بهش شلیک کنی انتخاب کن و کلید تایید رو بزن"_s,
            .seats = seats,
            .emptyPickToast = kNoSeatPicked,
            .buttons = {{.action = u"DayShooterSelectTarget"_s, .caption = u"شلیک"_s}},
            .aim = PickerAim{.travel = 1s, .liveAction = u"DayShooterAiming"_s}};
}

} // namespace

RangerDay::RangerDay(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"dayShooter"_s))
{
    // Must be added before any turn opens, as SetupShootersButton looks it up by this name.
    table.workerButtons.Add(ButtonName::kGun, Art::Icon(u"pistol-gun"_s), u"شلیک"_s);

    // Both speaking turns clear the same flag once the turn is handed over. The capture refers to
    // the table itself and not to the constructor's parameter, so it stays valid after the
    // constructor returns.
    const EventHooks forgetChallenge{.afterHandOver = [&table] { table.game.nextTalkIsChallenge = false; }};
    EventTable& events = table.events;
    // Replace, where the others use On, puts Ranger's own form in place of a handler already
    // registered under these two names.
    events.Replace(u"TalkingTurn"_s, Dispatch::Turn, this, &RangerDay::TalkTurn, forgetChallenge);
    events.Replace(u"ChallengeTurn"_s, Dispatch::Turn, this, &RangerDay::ChallengeTurn, forgetChallenge);
    events.On(u"PlayerRqShootData"_s, Dispatch::Beside, this, &RangerDay::PlayerRqShootData);
    events.On(u"DayShooterTurn"_s, Dispatch::Turn, this, &RangerDay::DayShooterTurn);
    events.On(u"DayShooterAimed"_s, Dispatch::Beside, this, &RangerDay::DayShooterAimed);
    events.On(u"DayShooterWorkDone"_s, Dispatch::AfterTurn, this, &RangerDay::DayShooterWorkDone);
    events.On(u"TestamentTurn"_s, Dispatch::Turn, this, &RangerDay::TestamentTurn);
    events.On(u"SkippedTestamentTurn"_s, Dispatch::AfterTurn, this, &RangerDay::SkippedTestamentTurn);
    events.On(u"TestatorDead"_s, Dispatch::AfterTurn, this, &RangerDay::TestatorDead);
}

Task<> RangerDay::TalkTurn(Ranger::TalkTurn talk, CancelToken token)
{
    // The shooters are copied into afterOpen, which runs later, when the turn has opened. The
    // challenge offer is worked out for the local player from both lists.
    const SpeakingTurn turn{.talker = talk.talker,
                            .time = talk.time,
                            .skipAction = kSkipTalk,
                            .ownTitle = u"نوبت صحبت شماست"_s,
                            .othersTitle = u"نوبت صحبت"_s,
                            .challenge = FindChallengeOffer(m_table.SelfTag(), talk.talkers, talk.challenges),
                            .afterOpen = [this, shooters = talk.shooters] { SetupShootersButton(shooters); }};

    m_table.icons.SetTimerState(PhaseIcon::Talk);
    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    // Thanks are due only when the time ran out; a turn that ended in another way gets none from
    // here.
    if (end == TurnEnd::RanOut)
        ThankTalker(m_table, talk.isLast);
}

Task<> RangerDay::ChallengeTurn(Ranger::ChallengeTurn challenge, CancelToken token)
{
    // No challenge offer is passed, so a challenge does not lead to another one.
    const SpeakingTurn turn{.talker = challenge.talker,
                            .time = challenge.time,
                            .skipAction = kSkipTalk,
                            .ownTitle = u"نوبت چالش شماست"_s,
                            .othersTitle = u"نوبت چالش"_s,
                            .afterOpen = [this, shooters = challenge.shooters] { SetupShootersButton(shooters); }};

    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    if (end == TurnEnd::RanOut)
        SayThankYou(m_table, !challenge.isLast);
}

void RangerDay::SetupShootersButton(const QList<Classes::RangerDayShooter>& shooters)
{
    const QString self = m_table.SelfTag();
    // One unused gun is enough: with two entries for the player, one used and one not, the button
    // still appears.
    const bool hasGun = std::ranges::any_of(shooters, [&self](const Classes::RangerDayShooter& shooter) {
        return shooter.UserTag == self && !shooter.IsUsed;
    });
    if (!hasGun || !m_table.seating.SelfAlive())
        return;

    // The action keeps a reference to this button, so the entry must stay in place in
    // workerButtons.
    TableButton& gun = m_table.workerButtons[ButtonName::kGun];
    // Hidden before the request is sent, so that a second click cannot send another.
    gun.SetAction([this, &gun] {
        gun.Hide();
        m_table.sounds.PlaySound(DataSound::ButtonClick);
        m_table.Send(u"PlayerRqShoot"_s);
    });
    gun.Show();
}

void RangerDay::PlayerRqShootData(const Payload::Player& approved)
{
    const ClassicPlayerCtr* shooter = m_table.seating.Find(approved.tag);
    if (!shooter)
        return;
    m_table.toasts.AddToast(Successful,
                            TableText::WithNumber(u"اکت گان بازیکن شماره "_s, shooter->Position(), u" تایید شد."_s));
    // The gun stays up until DayShooterTurn lowers it.
    shooter->Seat().SetGunUp(true);
    m_table.announcer.Play(u"Ranger/Announcer/Gun/Approved"_s);
}

Task<> RangerDay::DayShooterTurn(Ranger::DayShooterTurn turn, CancelToken token)
{
    // Runs on every way out, a cancelled turn included, so neither the picker nor the seat's light
    // outlasts the turn.
    const auto end = qScopeGuard([&] {
        m_picker.Close();
        SetSeatLight(m_table, turn.shooter, false);
    });

    // An unknown shooter only skips the display; the countdown below still runs, which keeps the
    // turn its full length.
    if (const ClassicPlayerCtr* shooter = m_table.seating.Find(turn.shooter)) {
        shooter->Seat().SetGunUp(false);
        m_table.board.WritingOnBoard(u"در انتظار شلیک"_s, TableText::PlayerNumber(shooter->Position()));
        m_table.cross.Show();
        // Everybody sees the board and the crosshair, but only the living shooter gets the picker.
        if (shooter->IsSelf() && shooter->IsAlive()) {
            m_table.toasts.AddToast(Warning, u"یک هدف برای شلیک انتخاب کن!"_s);
            m_picker.Show(DayShooterPicker(turn.seats));
        }
    }
    co_await Countdown(m_table, turn.time, token);
}

void RangerDay::DayShooterAimed(const Ranger::DayAim& aim)
{
    const ClassicPlayerCtr* target = m_table.seating.Find(aim.target);
    // The shooter's own crosshair already follows his picker, so his aim is not played back to
    // him.
    if (target && !m_table.IsSelf(aim.shooter))
        m_table.cross.AimAt(*target, 2s);
}

Task<> RangerDay::DayShooterWorkDone(Ranger::DayShot shot)
{
    m_picker.Close();
    ClassicPlayerCtr* shooter = m_table.seating.Find(shot.shooter);
    // Without a shot there is no target to look up, so this is settled first. The crosshair is
    // cleared even if the shooter is not found.
    if (!shot.isFired) {
        if (shooter)
            m_table.board.WritingOnBoard(TableText::PlayerNumber(shooter->Position()), u"شلیک نکرد!"_s);
        m_table.cross.Clear();
        co_return;
    }

    const ClassicPlayerCtr* target = m_table.seating.Find(shot.target);
    if (!shooter || !target) {
        m_table.cross.Clear();
        co_return;
    }
    m_table.cross.AimAt(*target, 1s, Crosshair::Landing::Still);
    Shoot(m_table, *shooter, *target, shot.isReal ? Bullet::Real : Bullet::Practice);
    // Built before the wait and used after it, so that nothing past the wait needs the player
    // pointers, which may be stale by then.
    const Markup title = TableText::WithNumber(u"شلیک به شماره "_s, target->Position());
    m_table.board.WritingOnBoard(title, {}, 2s);
    // Holds back the kind of bullet until the shot has been seen.
    co_await m_table.clock.Wait(6s);

    if (shot.isReal) {
        m_table.board.WritingOnBoard(title, u"گلوله جنگی بود"_s, 0s);
    } else {
        m_table.board.WritingOnBoard(title, u"گلوله مشقی بود"_s, 0s);
        m_table.announcer.Play(u"Ranger/Announcer/Gun/Practice"_s);
    }
}

Task<> RangerDay::TestamentTurn(Ranger::TestamentTurn testament, CancelToken token)
{
    const SpeakingTurn turn{.talker = testament.testator,
                            .time = testament.time,
                            .skipAction = u"SkipTestamentTurn"_s,
                            .ownTitle = u"نوبت وصیت شماست"_s,
                            .othersTitle = u"وصیت"_s,
                            .listenerButtons = false,
                            .staysStanding = true};

    m_table.ClearBoardAndTimer();
    if (ClassicPlayerCtr* testator = m_table.seating.Find(turn.talker)) {
        // One who is seated is called by number, stands up, and hears the testament clip before he
        // speaks. One who already stands skips all of this.
        if (!testament.isStanding) {
            // A turn cut short while he is called up never gives him the floor.
            co_await Announce(m_table, NumberClip(testator->Position()), token);
            // Announce returns here even when the token is cancelled, so the check is needed after
            // each clip, or the next step would run in a finished turn.
            if (token.IsCancelled())
                co_return;
            testator->SetPose(Pose::Standing);
            co_await Announce(m_table, u"Ranger/Announcer/Testament"_s, token);
            if (token.IsCancelled())
                co_return;
        }
        // Reached on both paths; it sets the pose also for one who was reported as standing.
        testator->SetPose(Pose::Standing);
    }
    const TurnEnd end = co_await RunSpeakingTurn(m_table, turn, token);
    if (end == TurnEnd::RanOut)
        SayThankYou(m_table);
}

void RangerDay::SkippedTestamentTurn(const Payload::Player& skipped)
{
    // Said before the lookup, so the thanks are heard even if the player is no longer at the
    // table.
    SayThankYou(m_table);
    const ClassicPlayerCtr* testator = m_table.seating.Find(skipped.tag);
    if (!testator)
        return;
    testator->Seat().SkipTurn();
    m_table.toasts.AddToast(Warning, testator->IsSelf()
                                         ? Markup(u"نوبت وصیتت رو رد کردی"_s)
                                         : TableText::PlayerNumber(testator->Position(), u" نوبت وصیتش رو رد کرد!"_s));
}

void RangerDay::TestatorDead(const Ranger::TestatorDead& dead)
{
    // The death by a shot runs as a flow of its own, since this plain function cannot await it. A
    // vote, or no cause at all, goes to the simple removal.
    if (dead.cause == Ranger::Testament::FromShooting)
        m_table.flows.Start(KillShotPlayer(m_table, dead.tag, dead.wasMafia));
    else
        RemovePlayer(m_table, dead.tag);
}
