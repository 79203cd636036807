#pragma once

#include "core/Markup.h"
#include "wire/Enums.h"
#include "wire/records/Alliance.h"

#include <QDateTime>
#include <QStringList>

/// What each rank may do in an alliance. The server judges in the end; these decide what the screens offer.
namespace AllianceRules {

using Enums::AllyRank;

bool CanChangeSettings(AllyRank own);
/// Approving requests, and seeing how many wait.
bool CanApprove(AllyRank own);
bool CanSendLetter(AllyRank own);
/// Only while nobody else is left.
bool CanDelete(AllyRank own);
/// The leader leaves only by deleting the alliance.
bool CanLeave(AllyRank own);
bool SeesLeaderPresence(AllyRank own);
bool SeesMemberPresence(AllyRank own);
/// Whether a tap on a member opens his actions rather than his profile.
bool CanManage(AllyRank own);

/// The leader names at most this many R4s.
constexpr int kMaxR4 = 4;

/// The buttons of the member's popup, in order, from "profile", "promote", "demote" and "kick".
QStringList MemberActions(AllyRank own, AllyRank member, int r4Count);

/// "ApplyToJoin" and "Open", with their labels, in the order the join-type button cycles through them.
QList<Classes::AllianceJoinType> JoinTypes();
/// The Persian label of a join type; the word itself when it is none of ours.
QString JoinTypeLabel(const QString& typeEn);
/// The join type after this one; the first after one that is none of ours.
QString NextJoinType(const QString& typeEn);

/// "[TAG]", isolated so that a Latin tag keeps its place in a Persian line.
QString Bracketed(const QString& tag);

/// "تا 1 ساعت و 30 دقیقه بعد، امکان ارسال نامه جدید وجود ندارد": total hours and minutes until `until`, at
/// least a minute.
Markup LetterWait(const QDateTime& until, const QDateTime& now);

/// The leader of the alliance; null when it has none.
const Classes::AllianceMember* Leader(const Classes::AllianceClass& alliance);
int CountOf(const Classes::AllianceClass& alliance, AllyRank rank);
int TotalTrophies(const Classes::AllianceClass& alliance);

} // namespace AllianceRules
