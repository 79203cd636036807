/*
 * Fills a player row from an alliance member's record and turns gender words into marks. Member
 * leaves the gender, league and position at their defaults, so its rows have no gender mark.
 */
#include "ui/profile/PlayerLine.h"

#include "core/Literals.h"
#include "ui/profile/Presence.h"
#include "wire/records/Alliance.h"

PlayerLine PlayerLine::Member(const Classes::AllianceMember& member, const QDateTime& now, bool canAct)
{
    return {.tag = member.UserTag,
            .name = member.UserName,
            .picture = member.AvatarPicture,
            .frame = member.AvatarFrame,
            .level = member.Level,
            .trophies = member.Trophy,
            .online = Presence::IsOnline(member.OnlineTime),
            .status = Presence::Of(member.OnlineTime, member.PlayerState, now, Presence::Style::Member),
            .actions = canAct ? QStringList{QString::fromLatin1(kMore)} : QStringList()};
}

PlayerLine::Gender PlayerLine::GenderOf(const QString& word)
{
    // The match is exact, so an empty word or "male" counts as Female; Unknown comes only from the
    // field's default.
    return word == u"Male" ? Gender::Male : Gender::Female;
}

QString PlayerLine::GenderMark() const
{
    if (gender == Gender::Unknown)
        return {};
    return gender == Gender::Male ? u"male"_s : u"female"_s;
}
