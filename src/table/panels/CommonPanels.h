#pragma once

#include <memory>

class PlayerInfoPanelInGame;
class SettingsPanel;
class TableContext;

/// The panels of every table: profiles with their report form, the roles gallery, the referee's controls, and the
/// settings popup behind the menu button.
class CommonPanels
{
public:
    explicit CommonPanels(TableContext& table);
    ~CommonPanels();

private:
    std::unique_ptr<PlayerInfoPanelInGame> m_profile;
    std::unique_ptr<SettingsPanel> m_settings;
};
