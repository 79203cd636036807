/*
 * Turns hub messages into changes of the account and alliance held by PlayerInfo. Each row picks
 * its arguments by index, through Personal() or System(), and applies them directly or through the
 * helpers. AllianceWork messages carry a word that selects one partial edit, while the answers
 * with a full account or alliance hand it over whole. The handlers hold references to the player
 * and the scenes, which must stay alive as long as the rows can be called.
 */
#include "session/AllianceRows.h"

#include "core/Literals.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SceneLoader.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

#include <algorithm>

using Classes::AllianceClass;
using Classes::AllianceMember;

namespace {

// Expects a CallBackResult as argument 0, so it suits only answers with that layout.
bool IsSuccessful(const Message& message)
{
    return Words::Of<Answers::Outcome>(message.Personal<Classes::CallBackResult>(0).Result) ==
           Answers::Outcome::Successful;
}

// Membership is recorded in two places, the account's AllianceId and the alliance itself; clearing
// one alone would leave them contradicting each other.
void LeaveAlliance(PlayerInfo& player)
{
    player.EditAccount([](Classes::User& account) { account.Alliance.AllianceId = u""_s; });
    player.SetMyAlliance({});
}

// Replaces the whole list, so a request absent from the new one disappears.
void SetRequests(PlayerInfo& player, const QList<Classes::MembershipRequests>& requests)
{
    player.EditAlliance([&](AllianceClass& alliance) { alliance.MembershipRequests = requests; });
}

void ChangeData(PlayerInfo& player, const AllianceClass& changed)
{
    // Copies these four fields only, so the members, badge and membership requests already held
    // survive whatever `changed` has in their place.
    player.EditAlliance([&](AllianceClass& alliance) {
        alliance.Name = changed.Name;
        alliance.Notice = changed.Notice;
        alliance.JoinType = changed.JoinType;
        alliance.JoinRequiredTrophy = changed.JoinRequiredTrophy;
    });
}

void ReplaceMember(PlayerInfo& player, const AllianceMember& member)
{
    player.EditAlliance([&](AllianceClass& alliance) {
        // Matched by UserTag; a member who is not in the list is ignored, not added.
        const auto found = std::ranges::find(alliance.Members, member.UserTag, &AllianceMember::UserTag);
        if (found != alliance.Members.end())
            *found = member;
    });
}

void RemoveMember(PlayerInfo& player, const QString& tag)
{
    // When the player is the one who left or was kicked out, the whole alliance goes, not just one
    // entry of its list.
    if (tag == player.u().Tag) {
        LeaveAlliance(player);
        return;
    }
    player.EditAlliance([&](AllianceClass& alliance) {
        alliance.Members.removeIf([&](const AllianceMember& member) { return member.UserTag == tag; });
    });
}

void OnAllianceWork(PlayerInfo& player, const Message& message)
{
    switch (Words::Of<Answers::AllianceWork>(message.System(0))) {
    case Answers::AllianceWork::NewJoinRequest:
        SetRequests(player, message.System<QList<Classes::MembershipRequests>>(1));
        break;
    case Answers::AllianceWork::NewMemberJoined:
        player.EditAlliance([&](AllianceClass& alliance) { alliance.Members << message.System<AllianceMember>(1); });
        break;
    case Answers::AllianceWork::ChangeData:
        ChangeData(player, message.System<AllianceClass>(1));
        break;
    case Answers::AllianceWork::ChangedBadge:
        player.EditAlliance([&](AllianceClass& alliance) { alliance.Flag.Badge = message.System(1); });
        break;
    case Answers::AllianceWork::AllyMemberRankUp:
    case Answers::AllianceWork::AllyMemberRankDown:
        // The message brings the member's full record with the new rank, so promotion and demotion
        // need no separate handling.
        ReplaceMember(player, message.System<AllianceMember>(1));
        break;
    case Answers::AllianceWork::AllyMemberKickedOut:
    case Answers::AllianceWork::AllyMemberLeaved:
        // Only the tag of the record matters here.
        RemoveMember(player, message.System<AllianceMember>(1).UserTag);
        break;
    case Answers::AllianceWork::Unknown:
        break;
    }
}

} // namespace

void RegisterAllianceRows(Router& router, const QObject& owner, PlayerInfo& player, const SceneLoader& scenes)
{
    // std::bind_front copies its arguments, so std::ref is needed for the handler to edit this
    // player and not a copy.
    router.On("AllianceWork", owner, std::bind_front(OnAllianceWork, std::ref(player)));

    // These answers share a layout: the outcome is argument 0 and the updated account argument 1.
    for (const char* target : {"ResultCreateNewAlliance", "ResultChangeAllianceData", "ResultChangeAllianceBadge",
                               "ResultSendNewAllianceLetter"}) {
        router.On(target, owner, [&player](const Message& message) {
            if (IsSuccessful(message))
                player.UpdateData(message.Personal<Classes::User>(1));
        });
    }
    // Creation is also in the list above, which deals with the account; this row takes the new
    // alliance from argument 2.
    router.On("ResultCreateNewAlliance", owner, [&player](const Message& message) {
        if (IsSuccessful(message))
            player.SetMyAlliance(message.Personal<AllianceClass>(2));
    });
    router.On("ResultJoinAlliance", owner, [&player](const Message& message) {
        // A request to join that waits for approval brings no alliance.
        if (Words::Of<Answers::AllianceJoin>(message.Personal<Classes::CallBackResult>(0).Data) !=
            Answers::AllianceJoin::Open)
            return;
        if (IsSuccessful(message))
            player.UpdateData(message.Personal<Classes::User>(1));
        player.SetMyAlliance(message.Personal<AllianceClass>(2));
    });
    // This message has no outcome in front, so the account and alliance sit at 0 and 1, not at 1
    // and 2 as in the join answer.
    router.On("ResultAllianceRqAccepted", owner, [&player](const Message& message) {
        player.UpdateData(message.Personal<Classes::User>(0));
        player.SetMyAlliance(message.Personal<AllianceClass>(1));
    });
    // Argument 0 is compared as text, case included: only exactly "False" keeps the alliance.
    router.On("ResultRemoveAlliance", owner, [&player](const Message& message) {
        if (message.Personal(0) != u"False")
            LeaveAlliance(player);
    });
    router.On("UpdateMmRequests", owner, [&player](const Message& message) {
        SetRequests(player, message.Personal<QList<Classes::MembershipRequests>>(0));
    });
    // The next sending time is stored whatever scene is open, but the letter itself joins the
    // account's list only while the menu is active.
    router.On("NewAllianceLetter", owner, [&player, &scenes](const Message& message) {
        player.EditAlliance([&](AllianceClass& alliance) { alliance.NextLetterSendTime = message.System(1); });
        if (scenes.ActiveScene() == SceneLoader::Scene::Menu)
            player.EditAccount([&](Classes::User& account) { account.Letters << message.System<Classes::Letters>(0); });
    });
}
