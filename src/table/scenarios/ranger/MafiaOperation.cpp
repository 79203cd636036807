/*
 * Runs the mafia team's night: one turn to choose between shot and butchery, then one to pick the
 * target. Each turn opens the team's voice, shows a picker to living members and waits out a
 * countdown, while a guard closes everything at the end. The decider's picker decides and the
 * others' only suggest. Further events move the crosshair, fire the shot and show the butchery.
 * All hooks but the butchery's announcement are gated to the recipients that the event lists.
 */
#include "table/scenarios/ranger/MafiaOperation.h"

#include "assets/Art.h"
#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/scenarios/ranger/Payloads.h"
#include "table/steps/Countdown.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;

namespace {

const QString kTeamTurn = u"نوبت تیم مافیا"_s;
const QString kWakeUp = u"Ranger/Announcer/MafiaTeam/WakeUp"_s;
const QString kNatoSpell = u"natoSpell"_s;

PickerDescription OperationPicker(bool isSuggest)
{
    // Decider and suggesters send the same action here; only the title differs. The target pickers
    // use a separate action for a suggestion.
    return {.heading = u"عملیات امشب"_s,
            .card = Art::RoleCard(u"GodFather"_s),
            .title = isSuggest ? u"پیشنهادت برای امشب شلیک هست یا ناتویی؟"_s : u"امشب قصد شلیک دارید یا ناتویی؟"_s,
            .options = {{.value = u"Shoot"_s, .text = u"شلیک"_s}, {.value = u"Butchery"_s, .text = u"ناتویی"_s}},
            .buttons = {{.action = u"EventMafiaSelectOperationType"_s, .sends = PickerButton::Sends::Option}}};
}

PickerDescription ButcheryPicker(const QList<int>& seats, const QList<Classes::Roles>& roles, bool isSuggest)
{
    // The button sends a seat and a role together, so each has its own toast for when it was not
    // picked.
    return {.heading = u"ناتویی"_s,
            .card = Art::RoleCard(u"Nato"_s),
            .title = isSuggest ? u"شماره و نقش بازیکنی که پیشنهاد میکنی ناتویی بشه انتخاب کن و کلید تایید رو بزن"_s
                               : u"شماره و نقش بازیکنی که میخوای ناتویی کنی انتخاب کن و کلید تایید رو بزن"_s,
            .seats = seats,
            .options = PickerOption::FromRoles(roles),
            .emptyPickToast = kNoSeatPicked,
            .emptyOptionToast = u"یکی از نقش هارو از لیست انتخاب کن!"_s,
            .optionsCaption = u"نقشی که حدس میزنی"_s,
            .buttons = {{.action = isSuggest ? u"MafiaSuggestButcheryTarget"_s : u"MafiaSelectButcheryTarget"_s,
                         .sends = PickerButton::Sends::SeatAndOption}}};
}

/// "6.666667" for a third of 20 seconds, as a single-precision number prints it.
QString Seconds(double seconds)
{
    // The 'g' format drops trailing zeros, so a third of 30 seconds reads "10".
    return QString::number(seconds, 'g', 7);
}

} // namespace

const QString kNoSeatPicked = u"شماره هیچ بازیکنی رو انتخاب نکردی!"_s;

// The recipients' list sits at a different item from event to event, so its place is looked up by
// the event's name. The player's own tag is read when an event arrives, not when the hook is made.
// The table is held by reference and must outlive the hook.
EventHooks ForRecipients(TableContext& table)
{
    return {.gate = [&table](const TableEvent& event) {
        return event.Read<QStringList>(Ranger::RecipientsItem(event.Name())).contains(table.SelfTag());
    }};
}

PickerDescription MafiaShotPicker(const QList<int>& seats, bool isSuggest)
{
    PickerDescription picker = {
        .heading = u"شلیک مافیا"_s,
        .card = Art::RoleCard(u"GodFather"_s),
        .title = isSuggest ? u"شماره بازیکنی که پیشنهاد میکنی بهش شلیک بشه انتخاب کن و کلید تایید رو بزن"_s
                           : u"شماره بازیکنی که میخوای بهش شلیک کنی انتخاب کن و کلید تایید رو بزن"_s,
        .seats = seats,
        .buttons = {{.action = isSuggest ? u"MafiaSuggestShootTarget"_s : u"MafiaSelectShootTarget"_s}},
        .aim = PickerAim{.followsPick = !isSuggest, .travel = 1s}};
    // Only the decider's aim follows his pick and is sent live, so a suggestion never moves the
    // others' crosshair. The arrow relies on aim having been filled in above for both cases.
    if (isSuggest)
        picker.emptyPickToast = kNoSeatPicked;
    else
        picker.aim->liveAction = u"MainMafiaAiming"_s;
    return picker;
}

MafiaOperation::MafiaOperation(TableContext& table)
    : m_table(table)
    , m_operation(SeatPicker::Named(table, u"mafiaOperation"_s))
    , m_shot(SeatPicker::Named(table, u"godFather"_s))
    , m_butchery(SeatPicker::Named(table, u"nato"_s))
{
    EventTable& events = table.events;
    events.On(u"MafiaSelectOperation"_s, Dispatch::Turn, this, &MafiaOperation::MafiaSelectOperation,
              ForRecipients(table));
    events.On(u"MafiaTurn"_s, Dispatch::Turn, this, &MafiaOperation::MafiaTurn, ForRecipients(table));
    events.On(u"MainMafiaAiming"_s, Dispatch::Beside, this, &MafiaOperation::MainMafiaAiming, ForRecipients(table));
    events.On(u"MafiaSelectShootTarget"_s, Dispatch::Beside, this, &MafiaOperation::MafiaSelectShootTarget,
              ForRecipients(table));
    events.On(u"MafiaButcheryDone"_s, Dispatch::Beside, this, &MafiaOperation::MafiaButcheryDone, ForRecipients(table));
    // No gate here: the handler must run for players outside the team, and decides for itself who
    // hears the announcement.
    events.On(u"AnnounceButchery"_s, Dispatch::Beside, this, &MafiaOperation::AnnounceButchery);
}

// The choice is taken by value and lives in the coroutine's frame. The guard refers to it and runs
// before it is destroyed, so the team's list is still there to close the voice with.
Task<> MafiaOperation::MafiaSelectOperation(Ranger::OperationChoice choice, CancelToken token)
{
    // Whatever follows opens the team again if it needs them: a turn that ends leaves no microphone open.
    const auto end = qScopeGuard([&] {
        m_operation.Close();
        m_table.ClearBoardAndTimer();
        CloseTeamVoice(m_table, choice.team);
    });

    m_table.board.WritingOnBoard(kTeamTurn, u"انتخاب نوع عملیات"_s, 1500ms, 1500ms);
    // A team that is already awake is not called a second time.
    if (!choice.isAwake)
        m_table.announcer.Play(kWakeUp);
    OpenTeamVoice(m_table, choice.team);
    // A dead recipient still gets the board, the voice step and the countdown, but neither the
    // warning nor the picker.
    if (m_table.seating.SelfAlive()) {
        // The warning names a third of the turn, 10 seconds out of 30. No timer here opens the
        // shot picker: it opens when a MafiaTurn event arrives.
        const Markup warning =
            TableText::WithNumber(u"پس از "_s, Seconds(choice.time.Duration / 3),
                                  u" ثانیه، در صورت عدم تعیین نوع عملیات، به صورت خودکار پنل شات باز خواهد شد"_s);
        m_table.toasts.AddToast(Warning, warning);
        m_operation.Show(OperationPicker(!m_table.IsSelf(choice.decider)));
    }
    co_await Countdown(m_table, choice.time, token);
}

Task<> MafiaOperation::MafiaTurn(Ranger::MafiaTurn turn, CancelToken token)
{
    // The choice is over once this turn starts, so its picker must not stay open beside the
    // target's.
    m_operation.Close();
    // Set before the voice and the pickers open, so a cancelled turn is tidied up like one that
    // runs out.
    const auto end = qScopeGuard([&] { EndMafiaTurn(turn.team); });

    if (!turn.isAwake)
        m_table.announcer.Play(kWakeUp);
    OpenTeamVoice(m_table, turn.team);
    // Everyone but the decider only suggests, which changes the titles and the actions that the
    // picker sends.
    const bool isSuggest = !m_table.IsSelf(turn.decider);
    if (turn.isButchery) {
        m_table.board.WritingOnBoard(kTeamTurn, u"کی رو ناتویی می کنید؟"_s, 0s, 1500ms);
        if (m_table.seating.SelfAlive())
            m_butchery.Show(ButcheryPicker(turn.seats, turn.roles, isSuggest));
    } else {
        m_table.board.WritingOnBoard(kTeamTurn, u"کی رو شات می کنید؟"_s, 0s, 1500ms);
        if (m_table.seating.SelfAlive())
            m_shot.Show(MafiaShotPicker(turn.seats, isSuggest));
    }
    co_await Countdown(m_table, turn.time, token);
}

// Closes both target pickers without asking which one the turn had opened, so it needs nothing but
// the team.
void MafiaOperation::EndMafiaTurn(const QStringList& team)
{
    m_shot.Close();
    m_butchery.Close();
    m_table.ClearBoardAndTimer();
    CloseTeamVoice(m_table, team);
}

void MafiaOperation::MainMafiaAiming(const Ranger::MafiaAim& aim)
{
    const ClassicPlayerCtr* target = m_table.seating.Find(aim.target);
    // The shooter is left out because his own picker already moves his crosshair. A target who is
    // no longer seated is ignored.
    if (target && !m_table.IsSelf(aim.shooter))
        m_table.cross.AimAt(*target, 2s);
}

void MafiaOperation::MafiaSelectShootTarget(const Ranger::MafiaAim& aim)
{
    static const QHash<QString, QString> kShooters{{u"GodFather"_s, u"شلیک به دست پدرخوانده"_s},
                                                   {u"Nato"_s, u"شلیک به دست ناتو"_s}};

    // The picker and the board are settled before the players are looked up, so the shot is
    // confirmed even when one of them cannot be found.
    m_shot.Close();
    m_table.board.WritingOnBoard(kTeamTurn, u"شلیک تایید شد"_s, 0s, 1s);
    ClassicPlayerCtr* shooter = m_table.seating.Find(aim.shooter);
    const ClassicPlayerCtr* target = m_table.seating.Find(aim.target);
    if (!shooter || !target)
        return;
    // A shooter of any other role still fires, only without a toast.
    if (const auto toast = kShooters.find(shooter->PlayerData().Role); toast != kShooters.end())
        m_table.toasts.AddToast(Successful, *toast);
    m_table.cross.AimAt(*target, 1s, Crosshair::Landing::Still);
    Shoot(m_table, *shooter, *target);
}

Task<> MafiaOperation::MafiaButcheryDone(Ranger::Butchery butchery)
{
    static const QHash<QString, QString> kDoers{{u"GodFather"_s, u"ناتویی به دست پدرخوانده روی شماره "_s},
                                                {u"Nato"_s, u"ناتویی به دست ناتو روی شماره "_s}};

    const ClassicPlayerCtr* doer = m_table.seating.Find(butchery.doer);
    const ClassicPlayerCtr* target = m_table.seating.Find(butchery.target);
    const Classes::Roles* role = m_table.game.FindRole(butchery.role);
    // An unknown role stops the whole show, just as a missing player does, since the toast needs
    // the role's name.
    if (!doer || !target || !role)
        co_return;

    if (const auto toast = kDoers.find(doer->PlayerData().Role); toast != kDoers.end())
        m_table.toasts.AddToast(Successful, TableText::WithNumber(*toast, target->Position(), u" با حدس نقش "_s) +
                                                Markup::Plain(role->NameFa));
    // Only the tag is kept across the waits: the player may leave meanwhile, and the pointer could
    // then be stale. The sound comes after 500 ms and the effect at 700 ms, once the tag has been
    // looked up again; if nobody has it any more, the effect is skipped.
    const QString tag = target->Tag();
    co_await m_table.clock.Wait(500ms);
    m_table.sounds.PlaySound(DataSound::NatoSpell);
    co_await m_table.clock.Wait(200ms);
    if (const ClassicPlayerCtr* still = m_table.seating.Find(tag))
        still->Seat().ShowEffect(kNatoSpell, 15s);
}

void MafiaOperation::AnnounceButchery()
{
    const ClassicPlayerCtr* self = m_table.seating.Self();
    if (!self)
        return;
    const QString& role = self->PlayerData().Role;
    // The living godfather and Nato are spared the announcement. A dead godfather hears it, and so
    // does a living player of any other role.
    if (!self->IsAlive() || (role != u"GodFather" && role != u"Nato"))
        m_table.announcer.Play(u"Announcer/Mafia/AnnounceButchery"_s);
}
