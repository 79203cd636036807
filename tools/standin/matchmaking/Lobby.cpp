/*
 * Keeps the state of one friendly lobby: the players, the referees, and the summary in
 * data.Information that is shown in the list. Adding, removing and moving members end in Recount,
 * so the summary's head counts follow the two lists. Nothing here sends a message or checks the
 * capacity; the callers do both.
 */
#include "standin/matchmaking/Lobby.h"

#include "standin/home/Progress.h"

namespace Standin {

namespace {

using Classes::FriendlyUserData;

QStringList TagsOf(const QList<FriendlyUserData>& members)
{
    QStringList tags;
    for (const FriendlyUserData& member : members)
        tags.append(member.UserTag);
    return tags;
}

} // namespace

bool Lobby::IsReferee(const QString& tag) const
{
    return RefereeTags().contains(tag);
}

// The pointer leads into a QList, so it must not be kept across a call that adds, removes or moves
// members.
FriendlyUserData* Lobby::Member(const QString& tag)
{
    QList<FriendlyUserData>& members = IsReferee(tag) ? data.RefereesInRoom : data.PlayersInRoom;
    const auto found = std::ranges::find(members, tag, &FriendlyUserData::UserTag);
    return found == members.end() ? nullptr : &*found;
}

QStringList Lobby::PlayerTags() const
{
    return TagsOf(data.PlayersInRoom);
}

QStringList Lobby::RefereeTags() const
{
    return TagsOf(data.RefereesInRoom);
}

// Referees are not asked, and the creator counts as ready whatever his flag says.
bool Lobby::IsReady() const
{
    return std::ranges::all_of(data.PlayersInRoom, [this](const FriendlyUserData& player) {
        return player.IsReady || player.UserTag == CreatorTag();
    });
}

void Lobby::AddPlayer(const Classes::User& user)
{
    const Classes::GamePlayerChampion champion = ActiveChampion(user);
    data.PlayersInRoom.append({.UserName = user.Uname,
                               .UserTag = user.Tag,
                               .Character = champion.ChampName,
                               .ChampTheme = champion.ChampTheme,
                               .Level = user.Level.Level,
                               .Cup = user.Cup.CurrentCup});
    Recount();
}

void Lobby::RemoveMember(const QString& tag)
{
    const auto hasTag = [&](const FriendlyUserData& member) { return member.UserTag == tag; };
    data.PlayersInRoom.removeIf(hasTag);
    data.RefereesInRoom.removeIf(hasTag);
    Recount();
}

void Lobby::SetReferee(const QString& tag, bool isReferee)
{
    // Copied before the removal destroys the record, so the ready flag survives the move. The
    // member goes to the end of the other list.
    const FriendlyUserData member = *Member(tag);
    RemoveMember(member.UserTag);
    (isReferee ? data.RefereesInRoom : data.PlayersInRoom).append(member);
    Recount();
}

// The user must already be a member. CreatorTag reads what is stored here, and as it is a copy,
// later changes to the member's record do not reach it.
void Lobby::SetCreator(const Classes::User& user)
{
    const FriendlyUserData& member = *Member(user.Tag);
    data.Information.CreatorData = {.UserName = member.UserName,
                                    .UserTag = member.UserTag,
                                    .Profile = user.ProfilePicture,
                                    .AvatarFrame = user.Frames.ActiveAvatarFrame,
                                    .Level = member.Level,
                                    .Character = member.Character,
                                    .ChampTheme = member.ChampTheme,
                                    .Cup = member.Cup,
                                    .IsReady = true};
}

void Lobby::Recount()
{
    data.Information.CurrentCapacity = int(data.PlayersInRoom.size());
    data.Information.RefereeCapacity = int(data.RefereesInRoom.size());
}

} // namespace Standin
