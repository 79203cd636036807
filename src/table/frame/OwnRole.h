#pragma once

#include "core/Scope.h"
#include "table/events/Payloads.h"

class TableContext;

/// The role button, with the local player's role on it.
void ShowOwnRoleButton(TableContext& table, bool isEnabled);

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
