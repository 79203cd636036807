#pragma once

#include "wire/Enums.h"
#include "wire/records/Account.h"
#include "wire/records/Alliance.h"
#include "wire/records/Catalogues.h"
#include "wire/records/Champions.h"
#include "wire/records/Connection.h"
#include "wire/records/GameSettings.h"
#include "wire/records/Shop.h"
#include "wire/records/Social.h"

#include <QObject>
#include <QtQmlIntegration>

#include <functional>

/// What the server has told us about the player and the game's catalogues, and where the player is.
/// Lives for the whole run and stores nothing.
class PlayerInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the client")
    Q_PROPERTY(Classes::User u READ u NOTIFY accountChanged)
    Q_PROPERTY(Classes::AllianceClass myAlliance READ MyAlliance NOTIFY allianceChanged)
    Q_PROPERTY(Classes::ActiveChampClass activeChamp READ ActiveChamp NOTIFY activeChampChanged)
    Q_PROPERTY(Classes::UserShopData shopData READ ShopData NOTIFY shopDataChanged)
    Q_PROPERTY(Classes::ConfigData gameConfig READ GameConfig NOTIFY cataloguesChanged)
    Q_PROPERTY(QString gameId READ GameId NOTIFY gameIdChanged)
    Q_PROPERTY(bool adm READ adm NOTIFY admChanged)

public:
    using GameScenarioEnum = Enums::GameScenarioEnum;
    using PlayerState = Enums::PlayerState;
    using LoginMode = Enums::LoginMode;
    using LobbyType = Enums::LobbyType;
    using VoiceService = Enums::VoiceService;
    using AgeGroup = Enums::AgeGroup;

    /// The signed-in account.
    const Classes::User& u() const { return m_account; }
    /// The account as it was before the latest UpdateData, for handlers that present a change.
    const Classes::User& PreviousAccount() const { return m_previousAccount; }
    /// Replaces the account; a device id that is already known is kept.
    void UpdateData(Classes::User newData);
    void EditAccount(const std::function<void(Classes::User&)>& edit);

    /// An empty record while the player is in no alliance.
    const Classes::AllianceClass& MyAlliance() const { return m_alliance; }
    void SetMyAlliance(Classes::AllianceClass alliance);
    void EditAlliance(const std::function<void(Classes::AllianceClass&)>& edit);
    /// The player's own rank; R1 when he is not among the members.
    Enums::AllyRank GetAllianceRank() const;

    const Classes::ActiveChampClass& ActiveChamp() const { return m_activeChamp; }
    /// Takes champion and theme from the account: the active ones, else the first owned, else a default.
    void RefreshActiveChamp();
    /// The catalogue entry of the account's `Character`, or null.
    const Classes::Champions* CharacterEntry() const;

    const Classes::UserShopData& ShopData() const { return m_shopData; }
    void SetShopData(Classes::UserShopData shopData);
    const Classes::ReferralData& UserReferralData() const { return m_referral; }
    void SetUserReferralData(Classes::ReferralData referral);

    // The catalogues that come with the login.
    const QList<Classes::Champions>& AllChampionsList() const { return m_champions; }
    const QList<Classes::Champions>& ChampionsListConsideringSex() const { return m_championsOfGender; }
    const QList<Classes::Leagues>& Leagues() const { return m_catalogues.Leagues; }
    const QList<Classes::StickersGroup>& StickersGroups() const { return m_catalogues.StickersGroup; }
    const QList<Classes::PurchasableAvatars>& AvatarsList() const { return m_catalogues.Avatars; }
    const QList<Classes::Frames>& AvatarFramesList() const { return m_catalogues.AvatarFrames; }
    const QList<Classes::Frames>& ChatFramesList() const { return m_catalogues.ChatFrames; }
    const QList<Classes::AllianceBadges>& AllianceBadgeList() const { return m_catalogues.AllianceBadges; }
    const QList<Classes::Treasures>& TreasureList() const { return m_catalogues.Treasures; }
    const Classes::AdditionalData& Catalogues() const { return m_catalogues; }
    void SetCatalogues(Classes::AdditionalData catalogues);
    /// Also picks out the champions of the account's gender.
    void SetChampions(QList<Classes::Champions> champions);

    // The settings that come with the handshake.
    const QList<Classes::ScenariosData>& ScenariosData() const { return m_settings.ScenariosData; }
    const QList<Classes::VersionChanges>& NewVersionChanges() const { return m_settings.VersionChanges; }
    const QList<Classes::NewsClass>& GameNews() const { return m_settings.GameNews; }
    const QList<Classes::RofwClass>& RofwItems() const { return m_settings.RofwItems; }
    const Classes::SvReferralData& ServerReferralData() const { return m_settings.SvReferralData; }
    const Classes::ConfigData& GameConfig() const { return m_settings.ConfigData; }
    const Classes::VoiceService& VoiceSettings() const { return m_settings.VoiceService; }
    VoiceService voiceServiceType() const;
    void SetGameSettings(Classes::GameSettingsClass settings);
    /// Keeps them ordered by `Position`.
    void SetScenariosData(QList<Classes::ScenariosData> scenarios);

    const QList<Classes::BundlesData>& BundlesData() const { return m_bundles; }
    /// The addresses of one group: a champion's, or "Sounds".
    QStringList BundleGroup(const QString& groupName) const;
    void SetBundlesData(QList<Classes::BundlesData> bundles) { m_bundles = std::move(bundles); }

    /// Base addresses of remote pictures, still enciphered under the Personal key set.
    const QString& textureUri() const { return m_textureUri; }
    const QString& profileUri() const { return m_profileUri; }
    void SetImageBases(const QString& textureUri, const QString& profileUri);

    /// The server's current day.
    const QString& Today() const { return m_today; }
    void SetToday(const QString& today) { m_today = today; }

    /// The running game or the match room the player is in; also names the voice channel.
    const QString& GameId() const { return m_gameId; }
    void SetGameId(const QString& gameId);
    /// The scenario of the table being loaded, or loaded last.
    GameScenarioEnum targetScenario() const { return m_targetScenario; }
    void SetTargetScenario(GameScenarioEnum scenario) { m_targetScenario = scenario; }

    PlayerState playerState() const { return m_playerState; }
    void SetPlayerState(PlayerState state);
    LoginMode loginMode() const { return m_loginMode; }
    void SetLoginMode(LoginMode mode) { m_loginMode = mode; }

    /// Trial mode lifts the chat room's level requirement.
    bool tmd() const { return m_isTrial; }
    void SetTrialMode(bool isTrial) { m_isTrial = isTrial; }
    /// Staff mode.
    bool adm() const { return m_isAdmin; }
    void SetAdminMode(bool isAdmin);

signals:
    void accountChanged();
    void allianceChanged();
    void activeChampChanged();
    void shopDataChanged();
    void referralChanged();
    void cataloguesChanged();
    void imageBasesChanged();
    void gameIdChanged();
    void playerStateChanged();
    void admChanged();

private:
    Classes::User m_account;
    Classes::User m_previousAccount;
    Classes::AllianceClass m_alliance;
    Classes::ActiveChampClass m_activeChamp;
    Classes::UserShopData m_shopData;
    Classes::ReferralData m_referral;
    Classes::AdditionalData m_catalogues;
    Classes::GameSettingsClass m_settings;
    QList<Classes::Champions> m_champions;
    QList<Classes::Champions> m_championsOfGender;
    QList<Classes::BundlesData> m_bundles;
    QString m_textureUri;
    QString m_profileUri;
    QString m_today;
    QString m_gameId;
    GameScenarioEnum m_targetScenario = GameScenarioEnum::Classic;
    PlayerState m_playerState = PlayerState::Disconnect;
    LoginMode m_loginMode = LoginMode::None;
    bool m_isTrial = false;
    bool m_isAdmin = false;
};
