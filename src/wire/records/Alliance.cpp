/*
 * Finds a member's rank by scanning the alliance's list for the tag.
 */
#include "wire/records/Alliance.h"

#include <algorithm>

Enums::AllyRank Utility::GetAllianceRank(const Classes::AllianceClass& alliance, const QString& userTag)
{
    const auto member = std::ranges::find(alliance.Members, userTag, &Classes::AllianceMember::UserTag);
    // An empty list also gives R1.
    return member == alliance.Members.end() ? Enums::AllyRank::R1 : member->Rank;
}
