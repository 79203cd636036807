/*
 * Plays out a chosen mafia shot at the table. A scenario opens the picker with the description
 * built here, ShowAim moves the crosshair for the others meanwhile, and the
 * GodFatherSelectedTarget event closes the picker, writes the board and ends in Shoot.
 */
#include "table/phases/MafiaShot.h"

#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"

MafiaShot::MafiaShot(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"godFather"_s))
{
    table.events.On(u"GodFatherSelectedTarget"_s, Dispatch::Beside, this, &MafiaShot::GodFatherSelectedTarget);
}

PickerDescription MafiaShot::ShotPicker(const QString& role, const QList<int>& seats)
{
    PickerDescription picker = GunPicker(role, seats, u"GodFatherSelectShotTarget"_s);
    picker.heading = u"شلیک مافیا"_s;
    return picker;
}

void MafiaShot::ShowAim(TableContext& table, const Payload::Aim& aim)
{
    // A tag that matches no seat gives null, and then the crosshair stays where it is.
    const ClassicPlayerCtr* target = table.seating.Find(aim.target);
    if (target && !table.IsSelf(aim.shooter))
        table.cross.AimAt(*target, 2s);
}

void MafiaShot::GodFatherSelectedTarget(const Payload::Aim& shot)
{
    static const QHash<QString, QString> kStandIns{{u"MafiaDoctor"_s, u"شلیک به دست دکتر لکتر"_s},
                                                   {u"SimpleMafia"_s, u"شلیک به دست مافیا ساده"_s}};

    // Closing the picker and writing the board need no seat, so they happen even when a tag below
    // is not found.
    m_picker.Close();
    m_table.board.WritingOnBoard(u"نوبت تیم مافیا"_s, u"شلیک تایید شد"_s, 0s);
    ClassicPlayerCtr* shooter = m_table.seating.Find(shot.shooter);
    const ClassicPlayerCtr* target = m_table.seating.Find(shot.target);
    if (!shooter || !target)
        return;

    if (const QString note = kStandIns.value(shooter->PlayerData().Role); !note.isEmpty())
        m_table.toasts.AddToast(ToastController::Type::Successful, note);
    m_table.cross.AimAt(*target, 1s, Crosshair::Landing::Still);
    Shoot(m_table, *shooter, *target);
}
