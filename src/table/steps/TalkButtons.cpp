#include "table/steps/TalkButtons.h"

#include "table/TableContext.h"

void SetupTalkerButtons(TableContext& table, const QString& skipAction)
{
    table.workerButtons[ButtonName::kTalk].Show();
    if (skipAction.isEmpty())
        return;

    TableButton& skip = table.workerButtons[ButtonName::kSkip];
    skip.SetAction([&table, skipAction] {
        table.HideWorkerButtons();
        table.MuteSelf();
        table.SendAction(skipAction);
    });
    skip.Show();
}

void SetupListenerButtons(TableContext& table, std::optional<ChallengeOffer> offer)
{
    if (!table.seating.SelfAlive())
        return;

    if (offer) {
        TableButton& challenge = table.workerButtons[ButtonName::kChallenge];
        challenge.SetCount(offer->availableChallenges);
        challenge.Show(offer->availableChallenges >= 1 && !offer->isSilence);
    }
    table.workerButtons[ButtonName::kReactions].Show();
}
