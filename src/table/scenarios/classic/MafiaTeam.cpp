/*
 * Runs the mafia's night: it opens the team's voice, offers each player the picker that suits him
 * and counts down one shared time. A living doctor may have the shot picker for the first half and
 * the save picker for the second, or the save picker at once if the night has no shot or the turn
 * was sent again. The aim and the confirmed save are answered beside the turn. A scope guard
 * undoes what the turn opened.
 */
#include "table/scenarios/classic/MafiaTeam.h"

#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;

namespace {

const QString kTitle = u"نوبت تیم مافیا"_s;

} // namespace

MafiaTeam::MafiaTeam(TableContext& table)
    : m_table(table)
    , m_shot(table)
    , m_savePicker(SeatPicker::Named(table, u"mafiaDoctor"_s))
{
    table.events.On(u"MafiaTurn"_s, Dispatch::Turn, this, &MafiaTeam::MafiaTurn);
    table.events.On(u"GodFatherAimed"_s, Dispatch::Beside,
                    [&table](const Payload::Aim& aim) { MafiaShot::ShowAim(table, aim); });
    table.events.On(u"MafiaDrSelectedTarget"_s, Dispatch::Beside, this, &MafiaTeam::MafiaDrSelectedTarget);
}

Task<> MafiaTeam::MafiaTurn(Classic::MafiaTurn night, CancelToken token)
{
    // Set before anything opens, so pickers, crosshair and voice are closed on every way out, a
    // cancelled countdown included. It refers to `night`, which the coroutine holds longer than
    // the guard.
    const auto end = qScopeGuard([&] {
        m_shot.Picker().Close();
        m_savePicker.Close();
        LowerCrosshair(m_table);
        CloseTeamVoice(m_table, night.team);
    });

    m_table.board.WritingOnBoard(kTitle, night.hasShot ? u"کی رو شات می کنید؟"_s : u"فقط مشورت"_s, 1500ms, 1500ms);
    if (!night.isResent)
        m_table.announcer.Play(night.hasShot ? u"Announcer/Mafia/WakeUp/Shoot"_s
                                             : u"Announcer/Mafia/WakeUp/Consultation"_s);
    OpenTeamVoice(m_table, night.team);

    // True once the save needs no further decision. For a living doctor that is now, if there is
    // no shot to wait for or he is coming back to the turn; for everybody else it starts as false.
    bool isSaveDecided = IsLivingDoctor(night) && (night.isResent || !night.hasShot);
    if (isSaveDecided)
        OfferSave(night);
    else if (night.hasShot && m_table.seating.SelfAlive())
        OfferShot(night);

    const TickHook atHalfTime = [&](double fill) {
        // The order of the tests matters: the flag is set only by the first tick at half time or
        // later, and every later tick then returns. With the tests swapped, the very first tick
        // would use up the flag.
        if (fill > 0.5 || std::exchange(isSaveDecided, true))
            return;
        // Everybody's clock gets here, so the doctor is tested again. If he has nobody to save,
        // OfferSave returns false and his shot picker stays open.
        if (IsLivingDoctor(night) && OfferSave(night)) {
            m_table.announcer.Play(u"Announcer/MafiaDoctor/WakeUp"_s);
            m_shot.Picker().Close();
        }
    };
    co_await Countdown(m_table, night.time, token, Pulse::On, atHalfTime);
}

bool MafiaTeam::IsLivingDoctor(const Classic::MafiaTurn& night) const
{
    return m_table.IsSelf(night.doctor) && m_table.seating.SelfAlive();
}

// Call this only while the player is alive and seated, as MafiaTurn does: his own seat is used
// below without a check.
void MafiaTeam::OfferShot(const Classic::MafiaTurn& night)
{
    // The time told is the half at which the countdown's hook changes the pickers: a duration of
    // 45 is shown as 22.5.
    if (m_table.IsSelf(night.doctor)) {
        m_table.toasts.AddToast(Warning,
                                TableText::WithNumber(u"پس از "_s, QString::number(night.time.Duration / 2),
                                                      u" ثانیه، پنل انتخاب شات شما بسته و پنل نجات باز خواهد شد"_s));
    }

    const QString& role = m_table.seating.Self()->PlayerData().Role;
    PickerDescription picker;
    // Only the shooter's picker reports his aim while he is still choosing. The line that sets the
    // event needs ShotPicker to have filled in `aim`. The others send a suggestion, and their aim
    // does not follow the pick.
    if (m_table.IsSelf(night.shooter)) {
        picker = MafiaShot::ShotPicker(role, night.targets);
        picker.aim->liveAction = u"GodFatherAiming"_s;
    } else {
        picker = RolePicker(role, u"شماره بازیکنی که پیشنهاد میکنی بهش شلیک بشه انتخاب کن و کلید تایید رو بزن"_s,
                            night.targets, u"MafiaTeamSelectSuggest"_s);
        picker.heading = u"پیشنهاد شلیک"_s;
        picker.aim = PickerAim{.followsPick = false};
    }
    m_shot.Picker().Show(picker);
}

// The board asks the question even when there is no patient; only the picker is left out then.
bool MafiaTeam::OfferSave(const Classic::MafiaTurn& night)
{
    m_table.board.WritingOnBoard(kTitle, u"کی رو نجات میدی؟"_s, 0s);
    if (night.patients.isEmpty()) {
        m_table.toasts.AddToast(Warning, u"دیگه کسی نمونده که نجاتش بدی"_s);
        return false;
    }
    m_table.toasts.AddToast(Warning,
                            SaveWarning(m_table, night.patients, u"فقط یک نفر از اعضای سایدت رو می تونی نجات بدی"_s));
    m_savePicker.Show(SavePicker(u"MafiaDoctor"_s, night.patients, u"EventMafiaDrTreat"_s));
    return true;
}

void MafiaTeam::MafiaDrSelectedTarget(const Payload::Player& saved)
{
    // Closes the picker ahead of the turn's own cleanup, so no second choice is made on it while
    // the clock runs on.
    m_savePicker.Close();
    PlaySeatEffect(m_table, saved.tag, SeatEffect::kMafiaDoctor, DataSound::LecterSpell);
}
