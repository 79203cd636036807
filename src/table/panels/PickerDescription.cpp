#include "table/panels/PickerDescription.h"

#include "assets/CardText.h"
#include "wire/records/Roles.h"

QList<PickerOption> PickerOption::FromRoles(const QList<Classes::Roles>& roles)
{
    QList<PickerOption> options;
    for (const Classes::Roles& role : roles)
        options.append({role.NameEn, role.NameFa, u"GameCard/Role/%1/Icon"_s.arg(role.NameEn)});
    return options;
}

QList<PickerOption> PickerOption::FromTexts(const QStringList& texts)
{
    QList<PickerOption> options;
    for (const QString& text : texts)
        options.append({QString::number(options.size()), text});
    return options;
}

QString RoleCardArt(const QString& role)
{
    return u"GameCard/Role/%1/Card"_s.arg(role);
}

PickerDescription RolePicker(const QString& role, const Markup& title, const QList<int>& seats, const QString& action)
{
    return {.heading = CardText::Role(role).name,
            .card = RoleCardArt(role),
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
    picker.aim = PickerAim{};
    picker.sendsWhenClosed = true;
    return picker;
}

PickerDescription ProfessionalPicker(const QList<int>& seats, std::chrono::milliseconds lockedFor)
{
    PickerDescription picker = GunPicker(u"Professional"_s, seats, u"ProfessionalSelectShotTarget"_s);
    picker.buttons.append({.action = u"ProfessionalCancelShot"_s,
                           .sends = PickerButton::Sends::Nothing,
                           .name = u"decline"_s,
                           .caption = u"شلیک نمی کنم"_s,
                           .lockedFor = lockedFor});
    return picker;
}
