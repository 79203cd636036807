/*
 * Answers questions about alliance ranks and join types with free functions that keep no state
 * between calls. The rank checks compare the player's own rank with a threshold, and MemberActions
 * builds on them to choose popup buttons. The join-type helpers search the one list from
 * JoinTypes, and the remaining helpers read the alliance's member list or format text.
 */
#include "menu/alliances/AllianceRules.h"

#include "core/Durations.h"
#include "core/Literals.h"

#include <algorithm>
#include <numeric>

namespace AllianceRules {

namespace {

// Compares the enumerators as integers, so their values must rise with rank.
bool AtLeast(AllyRank own, AllyRank lowest)
{
    return int(own) >= int(lowest);
}

const QString kProfile = u"profile"_s;
const QString kPromote = u"promote"_s;
const QString kDemote = u"demote"_s;
const QString kKick = u"kick"_s;

} // namespace

bool CanChangeSettings(AllyRank own)
{
    return AtLeast(own, AllyRank::R4);
}

bool CanApprove(AllyRank own)
{
    return AtLeast(own, AllyRank::R3);
}

bool CanSendLetter(AllyRank own)
{
    return AtLeast(own, AllyRank::R3);
}

bool CanDelete(AllyRank own)
{
    return own == AllyRank::R5;
}

bool CanLeave(AllyRank own)
{
    return own != AllyRank::R5;
}

bool SeesLeaderPresence(AllyRank own)
{
    return AtLeast(own, AllyRank::R2);
}

bool SeesMemberPresence(AllyRank own)
{
    return AtLeast(own, AllyRank::R3);
}

bool CanManage(AllyRank own)
{
    return AtLeast(own, AllyRank::R4);
}

// Starts with every action allowed and lets the member's rank take some away. A leader with three
// R4s gets all four buttons on an R3; with four, 4 < 4 fails and promote goes. An R4 never
// promotes an R3, and gets only the profile on another R4.
QStringList MemberActions(AllyRank own, AllyRank member, int r4Count)
{
    if (!CanManage(own) || member == AllyRank::R5)
        return {kProfile};
    const bool leader = own == AllyRank::R5;
    bool promote = true;
    bool demote = true;
    bool kick = true;
    switch (member) {
    case AllyRank::R4:
        promote = false;
        demote = kick = leader;
        break;
    case AllyRank::R3:
        promote = leader && r4Count < kMaxR4;
        break;
    case AllyRank::R1:
        demote = false;
        break;
    default:
        break;
    }
    QStringList actions{kProfile};
    if (promote)
        actions << kPromote;
    if (demote)
        actions << kDemote;
    if (kick)
        actions << kKick;
    return actions;
}

QList<Classes::AllianceJoinType> JoinTypes()
{
    return {{u"ApplyToJoin"_s, u"عضویت پس از تایید مدیر"_s}, {u"Open"_s, u"عضویت آزاد"_s}};
}

QString JoinTypeLabel(const QString& typeEn)
{
    // The list needs a name here because the iterator found below points into it.
    const QList<Classes::AllianceJoinType> types = JoinTypes();
    const auto found = std::ranges::find(types, typeEn, &Classes::AllianceJoinType::TypeEn);
    return found == types.end() ? typeEn : found->TypeFa;
}

QString NextJoinType(const QString& typeEn)
{
    const QList<Classes::AllianceJoinType> types = JoinTypes();
    const auto found = std::ranges::find(types, typeEn, &Classes::AllianceJoinType::TypeEn);
    if (found == types.end())
        return types.first().TypeEn;
    // The remainder wraps the last entry to the first: "Open" is at 1, and (1 + 1) % 2 gives 0,
    // "ApplyToJoin".
    return types.at((std::distance(types.begin(), found) + 1) % types.size()).TypeEn;
}

QString Bracketed(const QString& tag)
{
    // U+2069 closes the isolate that U+2066 opens; without it the text after the tag would stay in
    // the left-to-right run.
    return u"\u2066["_s + tag + u"]\u2069"_s;
}

Markup LetterWait(const QDateTime& until, const QDateTime& now)
{
    // Total hours: a wait of a day and two hours reads 26, not 2.
    const std::chrono::seconds left(std::max<qint64>(0, now.secsTo(until)));
    return u"تا "_s + Durations::Span(left, {.numberFont = Markup::Fonts::AlataRegular, .days = false}) +
           u" بعد، امکان ارسال نامه جدید وجود ندارد"_s;
}

const Classes::AllianceMember* Leader(const Classes::AllianceClass& alliance)
{
    // The result points into the alliance's own member list, so it must not outlive that list or a
    // change to it.
    const auto found = std::ranges::find(alliance.Members, AllyRank::R5, &Classes::AllianceMember::Rank);
    return found == alliance.Members.end() ? nullptr : &*found;
}

int CountOf(const Classes::AllianceClass& alliance, AllyRank rank)
{
    return int(std::ranges::count(alliance.Members, rank, &Classes::AllianceMember::Rank));
}

int TotalTrophies(const Classes::AllianceClass& alliance)
{
    return std::accumulate(alliance.Members.begin(), alliance.Members.end(), 0,
                           [](int sum, const Classes::AllianceMember& member) { return sum + member.Trophy; });
}

} // namespace AllianceRules
