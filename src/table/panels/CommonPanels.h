#pragma once

#include <memory>

class PlayerInfoPanelInGame;
class TableContext;

/// The panels of every table: profiles with their report form, the roles gallery and the referee's controls.
class CommonPanels
{
public:
    explicit CommonPanels(TableContext& table);
    ~CommonPanels();

private:
    std::unique_ptr<PlayerInfoPanelInGame> m_profile;
};
