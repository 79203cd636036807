/*
 * Holds the session's data and signals changes to it. Setters move in a whole record, while the
 * Edit methods let a callback change the stored one and signal afterwards. Two derived values do
 * not follow the account by themselves: the active champion changes only in RefreshActiveChamp,
 * and the list by gender only in SetChampions. Both read the account, so it must be up to date
 * before they are called.
 */
#include "session/PlayerInfo.h"

#include "core/Literals.h"

#include <algorithm>

namespace {

/// The first item whose `field` is `wanted`, else the first of all; null for an empty list.
template <typename Item>
const Item* Preferred(const QList<Item>& items, Words::InUse Item::*field, Words::InUse wanted)
{
    // The result points into the caller's list and holds only while that list is unchanged.
    const auto found = std::ranges::find(items, wanted, field);
    if (found != items.end())
        return &*found;
    return items.isEmpty() ? nullptr : &items.first();
}

} // namespace

void PlayerInfo::UpdateData(Classes::User newData)
{
    if (!m_account.Did.isEmpty())
        newData.Did = m_account.Did;
    // The old account is put aside before the signal, so handlers can compare both. EditAccount
    // leaves the previous account as it was.
    m_previousAccount = std::exchange(m_account, std::move(newData));
    emit accountChanged();
}

void PlayerInfo::EditAccount(const std::function<void(Classes::User&)>& edit)
{
    edit(m_account);
    emit accountChanged();
}

void PlayerInfo::SetMyAlliance(Classes::AllianceClass alliance)
{
    m_alliance = std::move(alliance);
    emit allianceChanged();
}

void PlayerInfo::EditAlliance(const std::function<void(Classes::AllianceClass&)>& edit)
{
    edit(m_alliance);
    emit allianceChanged();
}

Enums::AllyRank PlayerInfo::GetAllianceRank() const
{
    return Utility::GetAllianceRank(m_alliance, m_account.Tag);
}

void PlayerInfo::RefreshActiveChamp()
{
    const auto* champion = Preferred(m_account.Champions, &Classes::ChampionDetails::State, Words::InUse::Active);
    const auto* theme =
        champion ? Preferred(champion->CollectedThemes, &Classes::ChampThemeItem::Status, Words::InUse::Enable)
                 : nullptr;

    // An account without champions gives "Default/Default"; a champion without themes gives its
    // name followed by "/Default".
    m_activeChamp.ChName = champion ? champion->NameEN : u"Default"_s;
    m_activeChamp.ChTheme = theme ? theme->Name : u"Default"_s;
    m_activeChamp.FullName = m_activeChamp.ChName + u'/' + m_activeChamp.ChTheme;
    emit activeChampChanged();
}

const Classes::Champions* PlayerInfo::CharacterEntry() const
{
    // Searches only the champions of the account's gender, so the result is null until
    // SetChampions has run. The pointer must not be kept across the next SetChampions, which
    // replaces the list.
    const auto found = std::ranges::find(m_championsOfGender, m_account.Character, &Classes::Champions::NameEN);
    return found == m_championsOfGender.end() ? nullptr : &*found;
}

void PlayerInfo::SetShopData(Classes::UserShopData shopData)
{
    m_shopData = std::move(shopData);
    emit shopDataChanged();
}

void PlayerInfo::SetUserReferralData(Classes::ReferralData referral)
{
    m_referral = std::move(referral);
    emit referralChanged();
}

void PlayerInfo::SetCatalogues(Classes::AdditionalData catalogues)
{
    m_catalogues = std::move(catalogues);
    emit cataloguesChanged();
}

void PlayerInfo::SetChampions(QList<Classes::Champions> champions)
{
    m_champions = std::move(champions);
    m_championsOfGender = m_champions;
    // Filters by the gender known at this moment; a later change of account does not filter again.
    m_championsOfGender.removeIf([this](const Classes::Champions& entry) { return entry.Gender != m_account.Gender; });
    emit cataloguesChanged();
}

PlayerInfo::VoiceService PlayerInfo::voiceServiceType() const
{
    // Any number other than HostedService's counts as ZunService.
    const bool isHosted = m_settings.VoiceService.ServiceType == static_cast<int>(VoiceService::HostedService);
    return isHosted ? VoiceService::HostedService : VoiceService::ZunService;
}

void PlayerInfo::SetGameSettings(Classes::GameSettingsClass settings)
{
    m_settings = std::move(settings);
    // Passes the list through the setter to get it sorted and to emit cataloguesChanged for all
    // the settings.
    SetScenariosData(m_settings.ScenariosData);
}

void PlayerInfo::SetScenariosData(QList<Classes::ScenariosData> scenarios)
{
    // Stable, so scenarios with equal positions keep the order in which they came.
    std::ranges::stable_sort(scenarios, {}, &Classes::ScenariosData::Position);
    m_settings.ScenariosData = std::move(scenarios);
    emit cataloguesChanged();
}

QStringList PlayerInfo::BundleGroup(const QString& groupName) const
{
    const auto group = std::ranges::find(m_bundles, groupName, &Classes::BundlesData::GroupName);
    // An unknown group and a group without bundles both give an empty list.
    return group == m_bundles.end() ? QStringList() : group->Bundles;
}

void PlayerInfo::SetImageBases(const QString& textureUri, const QString& profileUri)
{
    m_textureUri = textureUri;
    m_profileUri = profileUri;
    emit imageBasesChanged();
}

void PlayerInfo::SetGameId(const QString& gameId)
{
    // The new id is stored before the signal, and setting the same id again stays silent.
    if (std::exchange(m_gameId, gameId) != gameId)
        emit gameIdChanged();
}

void PlayerInfo::SetPlayerState(PlayerState state)
{
    if (std::exchange(m_playerState, state) != state)
        emit playerStateChanged();
}

void PlayerInfo::SetAdminMode(bool isAdmin)
{
    if (std::exchange(m_isAdmin, isAdmin) != isAdmin)
        emit admChanged();
}
