/*
 * Builds the reaction buttons from the player's active champion and turns a tap into a signal.
 * Open stores a snapshot of the collection for the view, while SendReAction collects afresh before
 * it decides between chosen and chargeLow. Opening and closing both set the close time before they
 * announce the change of state.
 */
#include "table/hud/ReActionsPanel.h"

#include "core/Literals.h"
#include "session/PlayerInfo.h"

namespace {

bool IsFree(const QString& reActName)
{
    return reActName == u"Sitting Like" || reActName == u"Sitting Dislike";
}

/// Empty for a reaction that the catalogue does not list.
QString TitleOf(const QString& reActName, const Classes::Champions* champion)
{
    if (!champion)
        return {};
    const auto entry =
        std::ranges::find(champion->ReActions, reActName, &Classes::PurchasableChampionsComponent::NameEn);
    return entry == champion->ReActions.end() ? QString() : entry->NameFa;
}

} // namespace

ReActionsPanel::ReActionsPanel(const PlayerInfo& player)
    : m_player(player)
{
}

void ReActionsPanel::Open()
{
    m_entries = Collected();
    emit entriesChanged();
    // Undoes the time that an earlier Close left behind, such as 0 ms.
    SetCloseTime(kCloseTime);
    m_isOpen = true;
    emit openChanged();
}

void ReActionsPanel::Close(std::chrono::milliseconds shrink)
{
    if (!m_isOpen)
        return;
    SetCloseTime(std::max(shrink, 0ms));
    m_isOpen = false;
    emit openChanged();
}

void ReActionsPanel::SetCloseTime(std::chrono::milliseconds time)
{
    if (std::exchange(m_closeTime, time) != time)
        emit closeTimeChanged();
}

void ReActionsPanel::SendReAction(const QString& reActName)
{
    // The account may have changed since the panel opened.
    const QList<ReActionEntry> entries = Collected();
    const auto entry = std::ranges::find(entries, reActName, &ReActionEntry::name);
    if (!m_isOpen || entry == entries.end())
        return;

    // The panel closes before chosen goes out, so listeners find it closed. With no charge left it
    // stays open for another choice.
    if (entry->usable) {
        Close();
        emit chosen(reActName);
    } else {
        emit chargeLow();
    }
}

QList<ReActionEntry> ReActionsPanel::Collected() const
{
    const QList<Classes::ChampionDetails>& owned = m_player.u().Champions;
    const auto active = std::ranges::find(owned, Words::InUse::Active, &Classes::ChampionDetails::State);
    if (active == owned.end())
        return {};

    QList<ReActionEntry> entries;
    for (const Classes::ChampReActionItem& item : active->CollectedReAction) {
        // A free reaction ignores its charge: at 0 it still shows "∞" and is usable. Any other
        // shows "3" and is usable at 3, but shows "0" and is unusable at 0.
        const bool isFree = IsFree(item.Name);
        entries.append({item.Name, TitleOf(item.Name, m_player.CharacterEntry()),
                        isFree ? u"∞"_s : QString::number(item.Charge), isFree || item.Charge > 0});
    }
    return entries;
}
