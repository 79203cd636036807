#pragma once

#include "core/Scope.h"
#include "table/events/Payloads.h"
#include "table/hud/TableButton.h"
#include "wire/records/Roles.h"

#include <optional>

class TableContext;

/// The role button, with the local player's role on it.
void ShowOwnRoleButton(TableContext& table, bool isEnabled,
                       TableButton::Coming coming = TableButton::Coming::Springing);
/// The card of the local player's role, with his side on it: none for one who is not seated, whose side has no
/// card, or whose role the game does not list.
std::optional<Classes::Roles> CardOfOwnRole(const TableContext& table);

/// The local player's role: its deal, the role button, and the controls that come after the card.
class OwnRole
{
public:
    explicit OwnRole(TableContext& table);

private:
    void InitSelfPlayer(const TableEvent& event, bool showCard);
    void ShowOwnRole();
    Task<> Deal();
    Task<> RotateOwnRoleCard();
    void ShowControls();

    TableContext& m_table;
    Scope m_reveal;
};
