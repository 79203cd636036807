/*
 * Sets up the buttons of a speaking turn, one set for the talker and another for living listeners.
 * Skipping silences the player and hides his buttons at once; the action goes to the server right
 * away or after the pace's delay.
 */
#include "table/steps/TalkButtons.h"

#include "core/Clock.h"
#include "table/TableContext.h"

namespace {

void Skip(TableContext& table, const QString& action)
{
    table.HideWorkerButtons();
    table.MuteSelf();
    table.SendAction(action);
}

// Takes the action by value, as the text must last through the wait. The wait has no token, so a
// cancelled turn does not hold the action back.
Task<> SkipAfter(TableContext& table, QString action, std::chrono::milliseconds delay)
{
    table.HideWorkerButtons();
    table.MuteSelf();
    co_await table.clock.Wait(delay);
    table.SendAction(action);
}

} // namespace

void SetupTalkerButtons(TableContext& table, const QString& skipAction)
{
    table.workerButtons[ButtonName::kTalk].Show();
    // Without an action only the talk indicator appears, which is how a team's night talk uses it.
    if (skipAction.isEmpty())
        return;

    TableButton& skip = table.workerButtons[ButtonName::kSkip];
    skip.SetAction([&table, &skip, skipAction] {
        const auto delay = table.profile.pace.skipDelay;
        if (delay <= 0ms) {
            Skip(table, skipAction);
            return;
        }
        skip.SetAction({});
        table.events.Queue([&table, skipAction, delay] { return SkipAfter(table, skipAction, delay); });
    });
    skip.Show();
}

void SetupListenerButtons(TableContext& table, std::optional<ChallengeOffer> offer)
{
    if (!table.seating.SelfAlive())
        return;

    if (offer) {
        TableButton& challenge = table.workerButtons[ButtonName::kChallenge];
        challenge.SetCount(offer->countShown.value_or(offer->availableChallenges));
        // Two challenges left but a silenced player gives false: the button is then shown
        // disabled, or not shown at all where the profile hides it. The count is set either way.
        const bool mayChallenge = offer->availableChallenges >= 1 && !offer->isSilence;
        if (mayChallenge || !table.profile.turnButtons.hidesBarredChallenge)
            challenge.Show(mayChallenge);
    }
    table.workerButtons[ButtonName::kReactions].Show();
}
