#pragma once

#include "wire/Record.h"
#include "wire/Words.h"
#include "wire/records/Connection.h"
#include "wire/records/Rewards.h"
#include "wire/records/Scenarios.h"
#include "wire/records/Voice.h"

namespace Classes {

/// Which builds may play.
struct Version
{
    WIRE_RECORD(Version)
    WIRE_FIELD(QList<int>, LatestVersions)
    WIRE_FIELD(QList<int>, AuthorizedVersions) ///< Codes above the latest that are let in all the same.
    WIRE_FIELD(QStringList, Messages)          ///< The texts of the optional and of the forced update.
};

/// What is new in one version.
struct VersionChanges
{
    WIRE_RECORD(VersionChanges)
    WIRE_FIELD(int, Version)
    WIRE_FIELD(QString, GameVersion)
    WIRE_FIELD(QStringList, ChangedItems)
};

/// The level and price rules of alliances.
struct AllianceConfigs
{
    WIRE_RECORD(AllianceConfigs)
    WIRE_FIELD(int, RqLvCreateAlliance)
    WIRE_FIELD(int, RqLvJoinAlliance)
    WIRE_FIELD(int, CurrencyCreateAlliance)
    WIRE_FIELD(int, CurrencyChangeAllianceName)
    WIRE_FIELD(int, ValueFirstJoinReward)
    WIRE_FIELD(QString, CurrencyAllianceLetterNotif) ///< Currency and amount, joined by a comma.
};

/// A price that the server writes as its currency and amount in one text, "Gem,5".
struct JoinedPrice
{
    Words::Currency currency = Words::Currency::Unknown;
    int amount = 0;

    static JoinedPrice Of(const QString& joined)
    {
        return {Words::Of<Words::Currency>(joined.section(u',', 0, 0).trimmed()),
                joined.section(u',', 1, 1).trimmed().toInt()};
    }
};

/// The levels that features require.
struct ConfigData
{
    WIRE_RECORD(ConfigData)
    WIRE_FIELD(int, RqLvChatRoom)
    WIRE_FIELD(int, RqLvCreateFriendlyLobby)
    WIRE_FIELD(int, RqLvJoinFriendlyLobby)
    WIRE_FIELD(Classes::AllianceConfigs, AllianceRq)
};

/// The rules and rewards of invitations.
struct SvReferralData
{
    WIRE_RECORD(SvReferralData)
    WIRE_FIELD(int, MaxRegisterLevel)
    WIRE_FIELD(int, PrizeLevel)
    WIRE_FIELD(QList<Classes::OverallRewards>, InviterRewards)
    WIRE_FIELD(QList<Classes::OverallRewards>, InvitedRewards)
};

/// One news item.
struct NewsClass
{
    WIRE_RECORD(NewsClass)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, SubmitDate)
    WIRE_FIELD(QString, Message)
};

/// One day of the weekly reward.
struct RofwClass
{
    WIRE_RECORD(RofwClass)
    WIRE_FIELD(int, DayNumber)
    WIRE_FIELD(QString, Image)
    WIRE_FIELD(QString, Label)
    WIRE_FIELD(QString, RewardType)
    WIRE_FIELD(int, RewardValue)
};

/// The settings that arrive with the handshake.
struct GameSettingsClass
{
    WIRE_RECORD(GameSettingsClass)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(Classes::Version, GameVersion)
    WIRE_FIELD(QList<Classes::VersionChanges>, VersionChanges)
    WIRE_FIELD(Classes::ServerStatus, ServerStatus)
    WIRE_FIELD(QList<Classes::ScenariosData>, ScenariosData)
    WIRE_FIELD(QString, URLMyket)
    WIRE_FIELD(QString, URLBazzar)
    WIRE_FIELD(QString, URLGooglePlay)
    WIRE_FIELD(QStringList, Roles) ///< The house rules that the login forms list.
    WIRE_FIELD(QString, ActiveLoadingPage)
    WIRE_FIELD(Classes::VoiceService, VoiceService)
    WIRE_FIELD(QString, Storage) ///< Where the asset bundles are served.
    WIRE_FIELD(Classes::SvReferralData, SvReferralData)
    WIRE_FIELD(Classes::ConfigData, ConfigData)
    WIRE_FIELD(QList<Classes::NewsClass>, GameNews)
    WIRE_FIELD(QList<Classes::RofwClass>, RofwItems)
};

} // namespace Classes
