#pragma once

#include "core/Await.h"
#include "table/events/TableEvent.h"
#include "table/scenarios/legacy/Payloads.h"

#include <QObject>

#include <optional>

class EndGamePanel;

namespace Legacy {

class LegacySteps;

/// The end of the game: the winners, every seat's role, the result screen; and a dead player's leaving.
class LegacyEnd : public QObject
{
public:
    explicit LegacyEnd(LegacySteps& steps);

private:
    Task<> EndGameAndShowRoles(Payload::Winner end, CancelToken token);
    void GameFinishRewards(const Payload::Rewards& rewards);
    Task<> SoloRewardAndFinish(Payload::Rewards rewards);
    void ExitGameLikeLoser();

    LegacySteps& m_steps;
    EndGamePanel& m_endScreen;
    /// Set once the roles have been shown, or their showing was cut short.
    std::optional<Completion<>> m_reveal;
    bool m_isLeaving = false;
};

} // namespace Legacy
