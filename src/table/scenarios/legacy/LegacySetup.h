#pragma once

#include "core/Scope.h"
#include "table/events/Payloads.h"
#include "table/hud/TableButton.h"
#include "table/scenarios/legacy/Payloads.h"
#include "wire/records/Table.h"

#include <QObject>

#include <optional>

class TableEvent;

namespace Legacy {

class LegacySteps;

/// Seats the players with the local one first, deals the own role card, restores a rejoining player, and keeps
/// the records of the others' connections.
class LegacySetup : public QObject
{
public:
    explicit LegacySetup(LegacySteps& steps);

    /// The mafia team as this client knows it: empty unless the local player is one of them.
    const QList<Classes::GamePlayerData>& MafiaPlayers() const { return m_mafia; }

private:
    /// The shared join, read through the profile's layout, with what the rejoin restores here.
    Task<> SetUp(JoinKind kind, TableEvent event);
    void InitSelfPlayer(const std::optional<Payload::OwnPlayer>& own);
    void ReconnectDataCompletion(const TableSnapshot& standing);
    void SetConnected(const QString& tag, bool isConnected);
    void LeaversKickedOut(const Legacy::Tags& leavers);

    /// A table left in the background for three seconds or more has lost its turns: the player reconnects.
    void OnSuspended(bool isSuspended);
    /// The deal, or a replay of it on a tap of the role button.
    Task<> RotateOwnRoleCard(bool isReplay);
    void ShowRoleButton(bool isEnabled, TableButton::Coming coming = TableButton::Coming::Springing);
    void ShowMenuButtons();

    LegacySteps& m_steps;
    QList<Classes::GamePlayerData> m_mafia;
    /// Only a resume that follows a pause counts.
    std::optional<std::chrono::milliseconds> m_pausedAt;
    Scope m_reveal;
};

} // namespace Legacy
