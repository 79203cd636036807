/*
 * Runs the mafia's turn at this table. The constructor hooks the turn and the butchery's
 * announcement; the turn lights the shooter's seat for those who take part, opens a picker for the
 * shooter himself if he lives, and waits out the countdown. The picker starts as the ordinary shot
 * picker and is then fitted to what is left of each weapon.
 */
#include "table/scenarios/mot/LoneShooter.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/Countdown.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"

#include <QScopeGuard>

namespace {

Markup Counter(const QString& label, int count)
{
    return Markup::FromTags(label) + Markup::StringFont(count, Markup::Fonts::AlataOutline, u"#F4D487"_s);
}

} // namespace

PickerDescription ShotOrButchery(const QString& role, const QList<int>& seats, const GodFatherData& data)
{
    PickerDescription picker = MafiaShot::ShotPicker(role, seats);
    picker.heading = u"شلیک یا ناتویی"_s;
    picker.title = Counter(u"شلیک باقی مانده : "_s, data.AvailableShot) +
                   Counter(u"        ناتویی باقی مانده : "_s, data.AvailableButchery) +
                   Markup::FromTags(u"<br>شماره بازیکنی که میخوای بهش شلیک کنی یا ناتویی کنی انتخاب کن و کلید مرتبط "
                                    "برای انجام عملیات رو بزن"_s);
    // This relies on the shot picker bringing a button of its own. Clearing must come before the
    // butchery's button is added: with 0 shots and 1 butchery, only the butchery remains, and with
    // neither there is no button.
    if (data.AvailableShot > 0)
        picker.buttons.first().caption = u"شلیک کردن"_s;
    else
        picker.buttons.clear();
    if (data.AvailableButchery > 0) {
        picker.options = PickerOption::FromRoles(data.butcheryRoles);
        picker.optionsCaption = u"برای ناتویی، نقشش رو هم حدس بزن"_s;
        picker.buttons.append({.action = u"GodFatherSelectButcheryTarget"_s,
                               .sends = PickerButton::Sends::SeatAndOption,
                               .name = u"butchery"_s,
                               .caption = u"ناتویی کردن"_s});
    }
    return picker;
}

LoneShooter::LoneShooter(TableContext& table)
    : m_table(table)
    , m_shot(table)
{
    table.events.On(u"MafiaTurn"_s, Dispatch::Turn, this, &LoneShooter::MafiaTurn);
    // The lambda holds a reference to the table, which must therefore outlive the hook.
    table.events.On(u"MafiaUsedButchery"_s, Dispatch::Beside,
                    [&table] { table.announcer.Play(u"Announcer/Mafia/AnnounceButchery"_s); });
}

// The turn is taken by value because the coroutine goes on after its caller's argument may be
// gone.
Task<> LoneShooter::MafiaTurn(Mot::MafiaTurn turn, CancelToken token)
{
    // Set before anything is shown, so the cleanup also runs when the wait is cut short.
    const auto end = qScopeGuard([this] {
        m_shot.Picker().Close();
        LowerCrosshair(m_table);
        SwitchSeatLightsOff(m_table);
    });
    // The others see the timer alone: a lit seat would give the shooter away.
    if (turn.takesPart) {
        m_table.board.WritingOnBoard(u"نوبت مافیا"_s, u"کی رو شات یا ناتویی می کنی؟"_s, 1500ms, 1500ms);
        if (!turn.isResent)
            m_table.announcer.Play(u"Announcer/Mot/Mafia/WakeUp/Shoot"_s);
        SetSeatLight(m_table, turn.shooter, true);
        if (m_table.IsSelf(turn.shooter) && m_table.seating.SelfAlive())
            m_shot.Picker().Show(ShotOrButchery(m_table.seating.Self()->PlayerData().Role, turn.seats, turn.left));
    }
    co_await Countdown(m_table, turn.time, token);
}
