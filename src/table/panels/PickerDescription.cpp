/*
 * Fills in the descriptions that tell a picker what to show and send. RolePicker lays the base;
 * the save, gun, silence and inquiry pickers start from it and change what differs, and the
 * professional's starts from the gun's. The two list builders turn roles or texts into options.
 */
#include "table/panels/PickerDescription.h"

#include "assets/Art.h"
#include "assets/CardText.h"
#include "table/TableText.h"
#include "ui/kit/Kit.h"
#include "wire/records/Roles.h"

QList<PickerOption> PickerOption::FromRoles(const QList<Classes::Roles>& roles)
{
    QList<PickerOption> options;
    for (const Classes::Roles& role : roles)
        options.append({role.NameEn, role.NameFa, Art::RoleIcon(role.NameEn)});
    return options;
}

// The size is read before each append, so three texts get the values "0", "1" and "2". Equal texts
// therefore stay distinct.
QList<PickerOption> PickerOption::FromTexts(const QStringList& texts)
{
    QList<PickerOption> options;
    // The server's own texts, each in a label that wraps.
    for (const QString& text : texts)
        options.append({QString::number(options.size()), Kit::Bounded(text)});
    return options;
}

PickerDescription RolePicker(const QString& role, const Markup& title, const QList<int>& seats, const QString& action)
{
    // Fields left out keep their defaults: one pick at most, and a button that is named confirm
    // and sends the seats.
    return {.heading = CardText::Role(role).name,
            .card = Art::RoleCard(role),
            .title = title,
            .seats = seats,
            .buttons = {{.action = action}}};
}

PickerDescription SavePicker(const QString& role, const QList<int>& seats, const QString& action)
{
    return RolePicker(
        role,
        u"شماره بازیکنی که می‌خوای امشب نجاتش بدی رو انتخاب کن و کلید تایید رو بزن"_s,
        seats, action);
}

PickerDescription GunPicker(const QString& role, const QList<int>& seats, const QString& action)
{
    PickerDescription picker =
        RolePicker(role, u"شماره بازیکنی که میخوای بهش شلیک کنی انتخاب کن و کلید تایید رو بزن"_s, seats, action);
    // The default aim follows each pick and takes two seconds to travel.
    picker.aim = PickerAim{};
    picker.sendsWhenClosed = true;
    return picker;
}

PickerDescription ProfessionalPicker(const QList<int>& seats, std::chrono::milliseconds lockedFor)
{
    PickerDescription picker = GunPicker(u"Professional"_s, seats, u"ProfessionalSelectShotTarget"_s);
    // The refusal joins the confirm button and needs no seat. It inherits sendsWhenClosed too,
    // since that holds for the whole picker.
    picker.buttons.append({.action = u"ProfessionalCancelShot"_s,
                           .sends = PickerButton::Sends::Nothing,
                           .name = u"decline"_s,
                           .caption = u"شلیک نمی کنم"_s,
                           .lockedFor = lockedFor});
    return picker;
}

PickerDescription SilencePicker(const QList<int>& seats)
{
    PickerDescription picker = RolePicker(
        u"Psychiatrist"_s,
        u"شماره بازیکنی که می‌خوای فردا ساکت باشه رو انتخاب کن و کلید تایید رو بزن"_s,
        seats, u"EventPsychiatristTreat"_s);
    // Sends nothing but its action, so it can be used with no seat picked.
    picker.buttons.append({.action = u"EventPsychiatristDoNothing"_s,
                           .sends = PickerButton::Sends::Nothing,
                           .name = u"decline"_s,
                           .caption = u"کسی رو ساکت نمی‌کنم"_s});
    return picker;
}

PickerDescription InquiryPicker(const QString& inquiriesLeft)
{
    // The values follow the order of PickerButton's fields. At 500 ms the lock is under a second,
    // so no countdown shows.
    const auto button = [](const QString& action, const QString& name, const QString& caption) {
        // Off while the picker springs up, so that a stray tap spends nothing.
        return PickerButton{action, PickerButton::Sends::Nothing, name, caption, 500ms};
    };

    PickerDescription picker =
        RolePicker(u"DieHard"_s, TableText::WithNumber(u"تعداد استعلام های باقی مانده : "_s, inquiriesLeft), {}, {});
    // Replaces the base's button, which was made with an empty action, rather than adding to it.
    // The name confirm makes the first one the main button.
    picker.buttons = {
        button(u"EventDieHardAcceptReport"_s, PickerButton::kConfirm, u"استعلام می‌گیرم"_s),
        button(u"EventDieHardRejectReport"_s, u"decline"_s, u"استعلام نمی‌گیرم"_s)};
    return picker;
}
