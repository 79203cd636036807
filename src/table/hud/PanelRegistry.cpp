/*
 * Owns the panels in m_entries, in order of adding, and mirrors them in m_stacked, in order of
 * layer, for the view and for lookup by name.
 */
#include "table/hud/PanelRegistry.h"

PanelRegistry::~PanelRegistry()
{
    Clear();
}

void PanelRegistry::Close(PanelGroup group)
{
    for (const Entry& entry : m_entries) {
        if (entry.group == group)
            entry.panel->Close();
    }
}

void PanelRegistry::Hide(PanelGroup group)
{
    for (const Entry& entry : m_entries) {
        if (entry.group == group)
            entry.panel->Hide();
    }
}

void PanelRegistry::Fade(PanelGroup group)
{
    for (const Entry& entry : m_entries) {
        if (entry.group == group)
            entry.panel->Fade();
    }
}

void PanelRegistry::Clear()
{
    // Emptied first, so that Find no longer gives out a panel that is about to be destroyed.
    m_stacked.clear();
    while (!m_entries.empty()) {
        // The entry leaves the vector before its panel is destroyed at the end of the pass.
        const Entry newest = std::move(m_entries.back());
        m_entries.pop_back();
    }
}

void PanelRegistry::Adopt(const QString& name, PanelGroup group, std::unique_ptr<TablePanel> panel)
{
    Q_ASSERT(!Named(name));
    panel->setObjectName(name);
    // Counts the panels that belong beneath the new one, itself among the newest of its group.
    // With Board, Card and Overlay present, a new Card goes in at index 2, under Overlay.
    const auto below = std::ranges::count_if(m_entries, [group](const Entry& entry) { return entry.group <= group; });
    m_stacked.insert(below, panel.get());
    m_entries.push_back({group, std::move(panel)});
    emit added();
}

TablePanel* PanelRegistry::Named(const QString& name) const
{
    const auto panel = std::ranges::find(m_stacked, name, &QObject::objectName);
    return panel == m_stacked.end() ? nullptr : *panel;
}
