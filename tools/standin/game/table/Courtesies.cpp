/*
 * Handles two side actions of attendees: reactions shown to the table and reports against another
 * player. A reaction is looked up in the sender's account, may use up a charge, and is announced
 * to the table only after the sender has been told of success. A report is turned into a one-word
 * verdict that goes back to its sender alone, and accepted ones are kept in game.complaints.
 */
#include "standin/game/table/Courtesies.h"

#include "standin/Server.h"
#include "standin/game/Bots.h"
#include "standin/game/table/Leaving.h"
#include "wire/records/Account.h"

namespace Standin {

namespace {

const QString kReactionResult = u"SendReActionResult"_s;
constexpr double kReactionWeight = 0.1;

Classes::ChampReActionItem* FindReaction(Classes::User& user, const QString& name)
{
    // The search covers only the reactions of the user's current character, so one collected for
    // another champion is not found.
    const auto champion = std::ranges::find(user.Champions, user.Character, &Classes::ChampionDetails::NameEN);
    if (champion == user.Champions.end())
        return nullptr;
    auto& owned = champion->CollectedReAction;
    const auto found = std::ranges::find(owned, name, &Classes::ChampReActionItem::Name);
    return found == owned.end() ? nullptr : &*found;
}

QString Verdict(Game& game, const Action& action)
{
    const Player* target = WithTag(game.players, action.Value(0));
    if (!target)
        return u"CantFindTarget"_s;
    // A leave report must pass IsLeaver first. When it fails nothing is stored, so the same report
    // can succeed later.
    if (action.Value(1) == u"LeaveGame" && !IsLeaver(game, *target))
        return u"WrongLeaveReport"_s;
    // The pair is ordered and leaves out the reason: A may report B once, whatever the reason, and
    // B may still report A.
    const std::pair complaint(action.sender, target->Tag);
    if (game.complaints.contains(complaint))
        return u"Duplicate"_s;
    game.complaints.insert(complaint);
    return u"Submitted"_s;
}

} // namespace

void React(Game& game, const Action& action)
{
    const Audience sender = Audience::Only(action.sender);
    Classes::User& user = game.server.PeerOf(action.sender)->User();
    // Looked up among the living, so a dead player's reaction ends in Error.
    const Player* player = WithTag(game.Alive(), action.sender);
    Classes::ChampReActionItem* reaction = FindReaction(user, action.Value());
    if (!player || !reaction)
        return game.Tell(sender, Event(kReactionResult, u"Error"_s));

    const bool isLike = reaction->Name == u"Sitting Like";
    // The two sitting reactions cost no charge. They act on the current speaker, with -0.1 for a
    // like and +0.1 for a dislike, and are still shown when nobody speaks.
    if (isLike || reaction->Name == u"Sitting Dislike") {
        if (game.speaker)
            Bots::Sway(*player, *game.speaker, isLike ? -kReactionWeight : kReactionWeight);
    } else if (reaction->Charge > 0) {
        --reaction->Charge;
    } else {
        return game.Tell(sender, Event(kReactionResult, u"ChargeLow"_s));
    }
    // Sent after the charge is taken, since the event is built from the changed user.
    game.Tell(sender, Event(kReactionResult, u"Successful"_s, user));
    ShowReaction(game, *player, reaction->Name);
}

void ShowReaction(Game& game, const Player& player, const QString& reaction)
{
    game.Tell(Event(kReactionResult, u"ReceiveReaction"_s, QStringList{player.Tag, reaction}));
}

void Complain(Game& game, const Action& action)
{
    game.Tell(Audience::Only(action.sender), Event(u"ReportPlayerResult"_s, Verdict(game, action)));
}

} // namespace Standin
