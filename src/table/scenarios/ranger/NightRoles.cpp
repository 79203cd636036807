/*
 * Runs the night turns of six roles and then shows what came of them. A turn event is read into a
 * Ranger::RoleTurn, MakeTurn joins it with the role's texts and picker, and RunRoleTurn carries it
 * to its end. The outcome comes as a separate event, whose handler closes the role's picker or
 * plays sounds and effects over the seats. Turn and outcome meet only in the SeatPicker members,
 * found by name on the table when the object is built. The hostage taker's turn is the special
 * one: it may pass to the night shot halfway, or begin with it.
 */
#include "table/scenarios/ranger/NightRoles.h"

#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/scenarios/ranger/MafiaOperation.h"
#include "table/scenarios/ranger/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;
using Sends = PickerButton::Sends;

namespace {

constexpr auto kSpellTime = 15s;
const QString kHostageText = u"شما گروگان هستید!"_s;

/// What one role's turn looks like, beyond what its event says.
struct RoleLook
{
    // The turns below fill these four by position, and all are QString, so a changed order would
    // still compile and mix the texts up.
    QString role;
    QString title;
    QString question;
    QString wakeUpClip;
};

::RoleTurn MakeTurn(const Ranger::RoleTurn& payload, const RoleLook& look, PickerDescription choice)
{
    // A hostage still gets a turn, but a blocked one: his question becomes the hostage text and
    // the notice and reaction go with it. A holder who is already awake gets an empty clip name in
    // place of the wake-up call.
    return {.holder = payload.holder,
            .time = payload.time,
            .title = look.title,
            .question = payload.isHostage ? kHostageText : look.question,
            .wakeUpClip = payload.isAwake ? QString() : look.wakeUpClip,
            .choice = std::move(choice),
            .isBlocked = payload.isHostage,
            .blockedNotice = u"گروگانگیر، شمارو گروگان گرفته..."_s,
            .blockedReaction = Answers::TableSign::HandCuff};
}

Markup MostText(const QString& before, int most, const QString& after)
{
    return TableText::WithNumber(before, most, after);
}

/// A picker's instruction writes its limit in gold, where a toast outlines it.
Markup HeaderMost(const QString& before, int most, const QString& after)
{
    // The callers' text carries a <br>, so both ends are read as tagged text; only the number gets
    // the font and the colour.
    return Markup::FromTags(before) + Markup::StringFont(most, Markup::Fonts::NEXON, u"#F4D487"_s) +
           Markup::FromTags(after);
}

// For the roles whose event carries a limit. The ranger and the detective have none in theirs, and
// call RolePicker directly.
PickerDescription ManyPicker(const QString& role, const Markup& title, const Ranger::RoleTurn& turn,
                             const QString& action)
{
    PickerDescription picker = RolePicker(role, title, turn.seats, action);
    picker.maxPicks = turn.maxPicks;
    picker.emptyPickToast = kNoSeatPicked;
    return picker;
}

} // namespace

// The handlers are registered with `this` and nothing here takes them back, so the object must
// live as long as the table may dispatch events. The pickers are kept as references and must
// outlive it too.
NightRoles::NightRoles(TableContext& table)
    : m_table(table)
    , m_guard(SeatPicker::Named(table, u"guard"_s))
    , m_hostageTaker(SeatPicker::Named(table, u"hostageTaker"_s))
    , m_shot(SeatPicker::Named(table, u"godFather"_s))
    , m_doctor(SeatPicker::Named(table, u"citizenDoctor"_s))
    , m_detective(SeatPicker::Named(table, u"detective"_s))
    , m_rangerMan(SeatPicker::Named(table, u"rangerMan"_s))
    , m_rifleMan(SeatPicker::Named(table, u"rifleMan"_s))
{
    EventTable& events = table.events;
    // Each name is paired with its own reader because the same item means different things: item 3
    // is the pick limit for the guard, but the list of seats for the doctor. A wrong pairing would
    // still compile.
    OnTurn(u"GuardTurn"_s, Ranger::RoleTurn::ReadGuard, &NightRoles::GuardTurn);
    OnTurn(u"HostageTakerTurn"_s, Ranger::RoleTurn::ReadHostageTaker, &NightRoles::HostageTakerTurn);
    OnTurn(u"CitizenDoctorTurn"_s, Ranger::RoleTurn::ReadCitizenDoctor, &NightRoles::CitizenDoctorTurn);
    OnTurn(u"DetectiveTurn"_s, Ranger::RoleTurn::ReadDetective, &NightRoles::DetectiveTurn);
    OnTurn(u"RangerManTurn"_s, Ranger::RoleTurn::ReadRangerMan, &NightRoles::RangerManTurn);
    OnTurn(u"RifleManTurn"_s, Ranger::RoleTurn::ReadRifleMan, &NightRoles::RifleManTurn);

    events.On(u"GuardSelectedTarget"_s, Dispatch::Beside, this, &NightRoles::GuardSelectedTarget);
    events.On(u"HostageTakerSelectedTarget"_s, Dispatch::Beside, this, &NightRoles::HostageTakerSelectedTarget);
    events.On(u"CitizenDrSelectedTarget"_s, Dispatch::Beside, this, &NightRoles::CitizenDrSelectedTarget);
    events.On(u"RifleManWorkDone"_s, Dispatch::Beside, this, &NightRoles::RifleManWorkDone);
    events.On(u"DetectiveWorkDone"_s, Dispatch::Beside, this, &NightRoles::DetectiveWorkDone);
    events.On(u"RangerManWorkDone"_s, Dispatch::Beside, this, &NightRoles::RangerManWorkDone);
    events.On(u"AnnounceRangerManWork"_s, Dispatch::Beside, this, &NightRoles::AnnounceRangerManWork);
    // Unlike the outcomes above, this one is dispatched AfterTurn: its handler begins by clearing
    // the board and the timer.
    events.On(u"GuardNoDead"_s, Dispatch::AfterTurn, this, &NightRoles::GuardNoDead);
}

// Joins a reader and a turn method into one handler, so the turn methods never see the raw event.
void NightRoles::OnTurn(const QString& name, Ranger::RoleTurn (*read)(const TableEvent&), Turn turn)
{
    m_table.events.On(name, Dispatch::Turn, [this, read, turn](TableEvent event, CancelToken token) {
        // The event is gone once this lambda returns, while the turn may still be suspended. The
        // payload is therefore moved into the turn's by-value parameter, which lives in the
        // coroutine's own frame; a reference parameter would dangle.
        Ranger::RoleTurn payload = read(event);
        return (this->*turn)(std::move(payload), std::move(token));
    });
}

Task<> NightRoles::GuardTurn(Ranger::RoleTurn payload, CancelToken token)
{
    const Markup title =
        HeaderMost(u"شماره بازیکنی که قصد داری امشب ازش محافظت کنی رو انتخاب کن و کلید تایید رو بزن<br>حداکثر "_s,
                   payload.maxPicks, u" نفر"_s);
    ::RoleTurn turn = MakeTurn(
        payload, {u"Guard"_s, u"نوبت نگهبان"_s, u"از کی محافظت می کنی ؟"_s, u"Ranger/Announcer/Guard/WakeUp"_s},
        ManyPicker(u"Guard"_s, title, payload, u"EventGuardTreat"_s));
    turn.warning = MostText(u"به حداکثر "_s, payload.maxPicks, u" نفر میتونی شیلد بدی"_s);
    co_await RunRoleTurn(m_table, m_guard, turn, token);
}

// Takes one of three courses. With isShotAtOnce only the shot picker is used; with isShooter the
// hostage picker gives way to the shot picker at half time; otherwise it is a plain hostage turn.
Task<> NightRoles::HostageTakerTurn(Ranger::RoleTurn payload, CancelToken token)
{
    const QString shotQuestion = u"کی رو شات می کنی؟"_s;
    const QString title = u"نوبت گروگانگیر"_s;
    // The shot picker can be opened from onTick, outside the picker handed to RunRoleTurn, so it
    // is closed here on every way out, the early co_return included.
    const auto end = qScopeGuard([this] { m_shot.Close(); });

    ::RoleTurn turn = MakeTurn(
        payload, {u"HostageTaker"_s, title, u"امشب کی رو گروگان میگیری ؟"_s, u"Ranger/Announcer/HostageTaker/WakeUp"_s},
        ManyPicker(u"HostageTaker"_s, u"شماره بازیکنی که میخوای گروگان بگیری انتخاب کن و کلید تایید رو بزن"_s, payload,
                   u"EventHostageTaker"_s));
    // The common turn is built first and then altered: no wake-up clip, another warning, and a
    // choice among shotSeats instead of seats.
    if (payload.isShotAtOnce) {
        // Straight to the shot, as the shooter alone: the hand-over is spent for everybody.
        turn.wakeUpClip.clear();
        turn.warning = Markup(u"هدف و شات امشب رو انتخاب کن"_s);
        turn.choice = MafiaShotPicker(payload.shotSeats, false);
        // Only the shooter's board asks for the shot; the others still read of hostages.
        bool isAsked = !m_table.IsSelf(payload.holder);
        // The lambda refers to locals of this coroutine. They stay alive because the frame is
        // suspended at the co_await below, so onTick must not be called once the turn is over.
        turn.onTick = [&, this](double) {
            // The exchange comes first and marks the question as asked on the first tick, so the
            // board is written at most once, and a dead player's chance is spent as well.
            if (std::exchange(isAsked, true) || !m_table.seating.SelfAlive())
                return;
            m_table.board.WritingOnBoard(title, shotQuestion, 0s, 1500ms);
        };
        co_await RunRoleTurn(m_table, m_shot, turn, token);
        co_return;
    }

    // The warning promises the change after half the duration, for example 15 seconds of 30. It
    // must agree with the 0.5 in onTick below; change both together.
    turn.warning = payload.isShooter
                       ? TableText::WithNumber(u"پس از "_s, QString::number(payload.time.Duration / 2),
                                               u" ثانیه، پنل گروگانگیری شما بسته و پنل شات شب باز خواهد شد"_s)
                       : MostText(u"حداکثر "_s, payload.maxPicks, u" نفر رو میتونی گروگان بگیری"_s);
    // Starting as true for a hostage taker who is not the shooter, this keeps the hand-over from
    // ever happening in his turn.
    bool isHandedOver = !payload.isShooter;
    turn.onTick = [&, this](double fill) {
        // `fill` is compared as the share of time left: at 0.8 nothing happens, and the first tick
        // at 0.5 or below hands over. Ticks need not hit 0.5 exactly.
        if (isHandedOver || fill > 0.5)
            return;
        // Set before the check for a living player, so that the hand-over is tried once and not on
        // each later tick.
        isHandedOver = true;
        if (!m_table.seating.SelfAlive())
            return;
        m_table.board.WritingOnBoard(title, shotQuestion, 0s, 1500ms);
        m_table.toasts.AddToast(Warning, u"هدف و شات امشب رو انتخاب کن"_s);
        // The hostage picker goes before the shot picker comes, so the two are not open together.
        // A player other than the holder gets the suggesting form.
        m_hostageTaker.Close();
        m_shot.Show(MafiaShotPicker(payload.shotSeats, !m_table.IsSelf(payload.holder)));
    };
    co_await RunRoleTurn(m_table, m_hostageTaker, turn, token);
}

Task<> NightRoles::CitizenDoctorTurn(Ranger::RoleTurn payload, CancelToken token)
{
    const Markup title =
        HeaderMost(u"شماره بازیکنی که قصد داری امشب نجاتش بدی رو انتخاب کن و کلید تایید رو بزن<br>حداکثر "_s,
                   payload.maxPicks, u" نفر"_s);
    ::RoleTurn turn = MakeTurn(
        payload,
        {u"CitizenDoctor"_s, u"نوبت دکتر شهروند"_s, u"کی رو نجات میدی ؟"_s, u"Ranger/Announcer/CitizenDoctor/WakeUp"_s},
        ManyPicker(u"CitizenDoctor"_s, title, payload, u"EventCitizenDrTreat"_s));
    // Whether the doctor may save himself is read from the seats on offer. With own seat 4 and
    // seats 1, 4 and 7 the text tells how many self-saves are left; without the 4 it says anyone
    // but himself.
    turn.warning = payload.seats.contains(m_table.seating.SelfPosition())
                       ? TableText::WithNumber(u"خودت رو "_s, payload.selfSavesLeft,
                                               u" بار و دیگران رو هر چندبار می تونی نجات بدی"_s)
                       : Markup(u"هر کسی به غیر از خودت رو میتونی نجات بدی"_s);
    co_await RunRoleTurn(m_table, m_doctor, turn, token);
}

Task<> NightRoles::DetectiveTurn(Ranger::RoleTurn payload, CancelToken token)
{
    const Markup title = Markup::FromTags(
        u"شماره بازیکنی که استعلامش رو میخوای انتخاب کن و کلید تایید رو بزن<br>(استعلام مثبت نشانه مافیاست)"_s);
    // No limit is set, as the detective's event carries none.
    PickerDescription picker = RolePicker(u"Detective"_s, title, payload.seats, u"EventDetectiveQuery"_s);
    picker.emptyPickToast = kNoSeatPicked;
    // This wake-up clip lies outside the Ranger folder that the other five roles use.
    const ::RoleTurn turn = MakeTurn(
        payload, {u"Detective"_s, u"نوبت کارآگاه"_s, u"استعلام کی رو میخوای؟"_s, u"Announcer/Detective/WakeUp"_s},
        std::move(picker));
    co_await RunRoleTurn(m_table, m_detective, turn, token);
}

Task<> NightRoles::RangerManTurn(Ranger::RoleTurn payload, CancelToken token)
{
    PickerDescription picker =
        RolePicker(u"Ranger"_s, u"شماره بازیکنی که میخوای بهش شلیک کنی انتخاب کن و کلید تایید رو بزن"_s, payload.seats,
                   u"EventRangerShoot"_s);
    // The crosshair takes as long here as in RangerManWorkDone, 1s.
    picker.aim = PickerAim{.travel = 1s};
    ::RoleTurn turn = MakeTurn(
        payload, {u"Ranger"_s, u"نوبت تکاور"_s, u"وقتش رسیده شلیک کنی"_s, u"Ranger/Announcer/RangerMan/WakeUp"_s},
        std::move(picker));
    turn.warning = Markup(u"اگر کسی که شات میکنی از تیم مافیا نباشه، خودت کشته میشی"_s);
    // A ranger who may not shoot leaves the turn without a holder, though it still runs its time.
    // A hostage keeps his place as holder, so that the blocked notice has someone to address.
    if (!payload.mayAct && !payload.isHostage)
        turn.holder.clear();
    co_await RunRoleTurn(m_table, m_rangerMan, turn, token);
}

Task<> NightRoles::RifleManTurn(Ranger::RoleTurn payload, CancelToken token)
{
    const Markup title = HeaderMost(
        u"شماره بازیکن هایی که بهشون اسلحه میدی انتخاب و سپس نوع اسلحه رو تعیین کن<br>و در آخر کلید تایید انتخاب رو بزن. حداکثر "_s,
        payload.maxPicks, u" اسلحه"_s);
    PickerDescription picker = ManyPicker(u"RifleMan"_s, title, payload, u"EventRifleManGunDonation"_s);
    // The real gun is shown to a rifleman who may not give it tonight, greyed.
    picker.seatValues = {{.value = u"Practice"_s, .text = u"مشقی"_s},
                         {.value = u"Real"_s, .text = u"جنگی"_s, .most = 1, .isOffered = payload.mayAct}};
    picker.seatValueQuestion = u"اهدای اسلحه به بازیکن شماره "_s;
    // Confirm has to send the kind of gun along with each seat. first() needs the button that
    // RolePicker made; on an empty list it would be undefined.
    picker.buttons.first().sends = Sends::SeatValues;
    // Replaces the toast that ManyPicker set, so it must come after that call.
    picker.emptyPickToast = u"هنوز هیچ اسلحه ای ندادی!"_s;

    ::RoleTurn turn = MakeTurn(
        payload, {u"RifleMan"_s, u"نوبت تفنگدار"_s, u"به کی اسلحه میدی؟"_s, u"Ranger/Announcer/RifleMan/WakeUp"_s},
        std::move(picker));
    turn.warning = MostText(u"به حداکثر "_s, payload.maxPicks, u" نفر میتونی اسلحه بدی"_s);
    co_await RunRoleTurn(m_table, m_rifleMan, turn, token);
}

// Parameters are taken by value because the coroutine outlives the caller's arguments across its
// waits. No cancel token is taken, so the end of a turn does not cut the effects short.
Task<> NightRoles::ShowSpells(SeatPicker* picker, QStringList tags, QString effect, QString sound,
                              std::chrono::milliseconds delay, std::chrono::milliseconds afterSound)
{
    if (picker)
        picker->Close();
    SetSeatLight(m_table, m_table.SelfTag(), false);
    co_await m_table.clock.Wait(delay);
    // An empty name skips only the sound; both waits still pass.
    if (!sound.isEmpty())
        m_table.sounds.PlaySound(sound);
    co_await m_table.clock.Wait(afterSound);
    // Players are looked up after the waits, so one who has left by then is skipped. as_const
    // keeps the loop from detaching the shared list.
    for (const QString& tag : std::as_const(tags)) {
        if (const ClassicPlayerCtr* player = m_table.seating.Find(tag))
            player->Seat().ShowEffect(effect, kSpellTime);
    }
}

Task<> NightRoles::GuardSelectedTarget(Ranger::Targets targets)
{
    const QString effect = u"guardSpell"_s;
    // The sound comes at 500ms and the effects at 1200ms, 700ms after it.
    co_await ShowSpells(&m_guard, targets.tags, effect, DataSound::GuardSpell, 500ms, 700ms);
}

Task<> NightRoles::HostageTakerSelectedTarget(Ranger::Targets targets)
{
    const QString effect = u"hostageTakerSpell"_s;
    // With no wait after the sound, the effects follow it at once, 500ms after the picker closes.
    co_await ShowSpells(&m_hostageTaker, targets.tags, effect, DataSound::HostageTakerSpell, 500ms);
}

Task<> NightRoles::CitizenDrSelectedTarget(Ranger::Targets targets)
{
    co_await ShowSpells(&m_doctor, targets.tags, SeatEffect::kCitizenDoctor, DataSound::DoctorSpell, 0ms);
}

// Does not go through ShowSpells, because the effect depends on the gun each player got.
Task<> NightRoles::RifleManWorkDone(Ranger::GunsGiven guns)
{
    co_await m_table.clock.Wait(500ms);
    m_table.sounds.PlaySound(u"RifleSpellPartOne"_s);
    m_table.sounds.PlaySound(u"RifleSpellPartTwo"_s);
    // The two lists are matched by index, up to the shorter one. With three tags and two kinds the
    // third player gets no effect; an unknown kind or tag is passed over too.
    for (qsizetype i = 0; i < std::min(guns.tags.size(), guns.kinds.size()); ++i) {
        const ClassicPlayerCtr* player = m_table.seating.Find(guns.tags[i]);
        const QString& kind = guns.kinds[i];
        if (player && (kind == u"Practice" || kind == u"Real"))
            player->Seat().ShowEffect(kind == u"Real" ? u"riflemanRealSpell"_s : u"riflemanPracticeSpell"_s,
                                      kSpellTime);
    }
}

// It has no waits, so a reference to the payload is enough here; the Task handlers need their own
// copy.
void NightRoles::DetectiveWorkDone(const Payload::Inquiry& inquiry)
{
    m_detective.Close();
    SetSeatLight(m_table, m_table.SelfTag(), false);
    ShowInquiryAnswer(m_table, inquiry.target, inquiry.answer);
}

// The event names only the target. The local player is taken as the shooter, so this suits only
// the ranger's own client.
void NightRoles::RangerManWorkDone(const Payload::Player& shot)
{
    ClassicPlayerCtr* self = m_table.seating.Self();
    const ClassicPlayerCtr* target = m_table.seating.Find(shot.tag);
    if (!self || !target)
        return;
    m_rangerMan.Close();
    m_table.cross.AimAt(*target, 1s, Crosshair::Landing::Still);
    Shoot(m_table, *self, *target);
    SetSeatLight(m_table, self->Tag(), false);
}

void NightRoles::AnnounceRangerManWork()
{
    // Cuts off whatever is being said, so that the news of the shot is not spoken over it.
    m_table.announcer.Stop();
    // The news may come before or after daybreak; the change to day is made only while it is still
    // night.
    if (m_table.lights.IsNight())
        m_table.lights.GoingDay(LightController::DayStatus(m_table.game.DayNumber));
    m_table.board.WritingOnBoard(u"شب گذشته"_s, u"تکاور شلیک صحیح داشت"_s, 2s, 2s);
    m_table.announcer.Play(u"Ranger/Announcer/RangerMan/Correct"_s);
}

Task<> NightRoles::GuardNoDead(Payload::Player kept)
{
    m_table.ClearBoardAndTimer();
    ClassicPlayerCtr* guard = m_table.seating.Find(kept.tag);
    if (!guard)
        co_return;
    guard->SetPose(ClassicPlayerCtr::Pose::Sitting);
    m_table.board.WritingOnBoard(TableText::PlayerNumber(guard->Position()), u" نگهبانه و از بازی خارج نمیشه"_s, 1s,
                                 2s);
    // The number is awaited to its end, so the sentence that follows does not overlap it.
    co_await Announce(m_table, NumberClip(guard->Position()));
    m_table.announcer.Play(u"Ranger/Announcer/Guard/NoDead"_s);
}
