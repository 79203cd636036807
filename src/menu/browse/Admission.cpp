/*
 * Decides whether a player is free to go elsewhere, and works out and words age groups.
 * OwnAgeGroup gives the group that AgeLabel can compare with another, and AgeLabel wraps the text
 * of AgeRange in a colour.
 */
#include "menu/browse/Admission.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"

using Enums::AgeGroup;

bool Admission::EnsureIsFree(UIController& hub, const QString& whenInRoom, const QString& whenInQueue)
{
    if (!hub.IsRoomOpen() && !hub.IsInQueue())
        return true;
    hub.services.sounds.PlaySound(DataSound::ButtonClick);
    // The room's text wins when the player is in a room and in the queue.
    hub.services.toasts.AddToast(ToastController::Type::Warning, hub.IsRoomOpen() ? whenInRoom : whenInQueue);
    return false;
}

AgeGroup Admission::OwnAgeGroup(const Services& services)
{
    // Only the years are subtracted, both in the Solar Hijri calendar: 1405 - 1390 gives 15,
    // Under18. Exactly 12 is already Under18, and exactly 18 is Over18.
    const int age = Dates::ToSolarHijri(services.clock.Now().date()).year - services.player.u().AgeYear;
    return age < 12 ? AgeGroup::Under12 : age < 18 ? AgeGroup::Under18 : AgeGroup::Over18;
}

Markup Admission::AgeRange(AgeGroup group, const QString& size)
{
    static const QMap<AgeGroup, std::pair<QString, QString>> wording{{AgeGroup::Under12, {u"زیر "_s, u"12"_s}},
                                                                     {AgeGroup::Under18, {u""_s, u"12-17"_s}},
                                                                     {AgeGroup::Over18, {u"بالای "_s, u"18"_s}}};
    if (!wording.contains(group))
        return {};
    const auto [word, years] = wording.value(group);
    return Markup::FromTags(word) + Markup::StringFont(years, Markup::Fonts::AlataRegular, {}, size) +
           Markup::FromTags(u" سال"_s);
}

Markup Admission::AgeLabel(AgeGroup own, AgeGroup group)
{
    const Markup range = AgeRange(group, u"20"_s);
    if (range.IsEmpty())
        return {};
    // Relies on the groups having consecutive rising values. Over18 looking at Under18 gives 1,
    // amber; a group above the player's own gives a negative number and falls to red.
    const int stepsBelow = static_cast<int>(own) - static_cast<int>(group);
    const QString color = stepsBelow == 0 ? u"#7CFF00"_s : stepsBelow == 1 ? u"#F4D487"_s : u"#FF1B00"_s;
    return Markup::FromTags(u"رده سنی : <color=%1>"_s.arg(color)) + range + Markup::FromTags(u"</color>"_s);
}
