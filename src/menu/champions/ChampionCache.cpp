/*
 * Hands out champion models shared by address: the table holds weak references, so a model lives
 * only as long as somebody holds its handle. One strong handle is kept here for the player's
 * active champion, and it is replaced each time the player reports a change.
 */
#include "menu/champions/ChampionCache.h"

#include "assets/Art.h"
#include "assets/Assets.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"

ChampionCache::ChampionCache(UIController& hub)
    : m_hub(hub)
{
    connect(&hub.services.player, &PlayerInfo::activeChampChanged, this, &ChampionCache::HoldHomeChampion);
    // The signal tells only of later changes, so the champion already active is taken here.
    HoldHomeChampion();
}

ChampionCache::Handle ChampionCache::Acquire(const QString& champion, const QString& theme)
{
    const QString address = Art::ChampionModel(champion, theme);
    if (address.isEmpty())
        return nullptr;
    if (Handle held = m_models.value(address).lock())
        return held;
    auto model = std::make_shared<const Model>(Model{champion, theme, address, m_hub.services.assets.FileUrl(address)});
    m_models.insert(address, model);
    // Forget the entries whose models are gone, so that the table stays as small as what is shown.
    m_models.removeIf([](const auto& entry) { return entry.value().expired(); });
    return model;
}

bool ChampionCache::IsHeld(const QString& address) const
{
    return !m_models.value(address).expired();
}

void ChampionCache::HoldHomeChampion()
{
    const Classes::ActiveChampClass& active = m_hub.services.player.ActiveChamp();
    // The new handle is made before the old one is dropped, so an unchanged champion keeps its
    // model.
    m_home = Acquire(active.ChName, active.ChTheme);
}
