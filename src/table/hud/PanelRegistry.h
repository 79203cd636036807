#pragma once

#include "core/Literals.h"
#include "table/hud/TablePanel.h"

#include <QQmlListProperty>

/// The panels that the table's own buttons open. A button whose panel is not registered is not shown.
namespace PanelName {
inline const QString kRoles = u"roles"_s;
inline const QString kDeathReport = u"deathReport"_s;
inline const QString kActiveLastCard = u"activeLastCard"_s;
} // namespace PanelName

/// From the bottom layer to the top one. Leaving and the end of the game close all but Overlay.
enum class PanelGroup { Board, Role, LastCard, Card, Other, Overlay };

/// The table's panels by name, in groups. It owns them.
class PanelRegistry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// From the bottom layer to the top one.
    Q_PROPERTY(QQmlListProperty<TablePanel> all READ List NOTIFY added)

public:
    ~PanelRegistry() override;

    /// Builds a panel from `arguments`; its objectName is `name`, which must be new.
    template <typename Panel, typename... Arguments>
    Panel& Add(const QString& name, PanelGroup group, Arguments&&... arguments)
    {
        auto panel = std::make_unique<Panel>(std::forward<Arguments>(arguments)...);
        Panel& result = *panel;
        Adopt(name, group, std::move(panel));
        return result;
    }

    /// Null when there is no such panel, or it is of another type.
    template <typename Panel = TablePanel>
    Panel* Find(const QString& name) const
    {
        return qobject_cast<Panel*>(Named(name));
    }

    /// For a panel that several modules share: the first to ask builds it.
    template <typename Panel, typename... Arguments>
    Panel& Ensure(const QString& name, PanelGroup group, Arguments&&... arguments)
    {
        Panel* panel = Find<Panel>(name);
        return panel ? *panel : Add<Panel>(name, group, std::forward<Arguments>(arguments)...);
    }

    void Close(PanelGroup group);
    /// Takes the group off the screen at once, with no closing motion.
    void Hide(PanelGroup group);
    /// Fades the group out where it stands.
    void Fade(PanelGroup group);
    /// Destroys the panels, the newest first.
    void Clear();

signals:
    void added();

private:
    struct Entry
    {
        PanelGroup group;
        std::unique_ptr<TablePanel> panel;
    };

    void Adopt(const QString& name, PanelGroup group, std::unique_ptr<TablePanel> panel);
    TablePanel* Named(const QString& name) const;
    QQmlListProperty<TablePanel> List() { return {this, &m_stacked}; }

    std::vector<Entry> m_entries;
    QList<TablePanel*> m_stacked;
};
