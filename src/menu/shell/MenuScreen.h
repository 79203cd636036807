#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The names under which menu screens register with UIController.
namespace MenuScreen {
Q_NAMESPACE
QML_ELEMENT

enum Id {
    // Behind a button of the home screen.
    ScenarioSelector,
    FriendlyLobbies,
    LiveGames,
    Scenarios,
    Shop,
    Champions,
    Treasures,
    Ranking,
    Alliance,
    Social,
    Letters,
    News,
    History,
    Guide,
    Settings,
    Chat,
    Account,
    // Opened by flows and by other screens.
    CreateOrJoinAlliance,
    Profile,
    LevelUp,
    Referral,
    HomeTutorial,
    ScenariosTutorial,
    Offers,
    Report,
    GuideTutorial,
    RoomTutorial,
    SystemSettings,
    AccountSettings,
    GiftCode,
    ReferralSettings,
    Avatars,
    CreateAlliance,
    AllianceSettings,
    AllianceList,
    AllianceLetter,
    MembershipApproval,
    /// The shop's older lists of packs, where the settings keep them.
    PackLists,
};
Q_ENUM_NS(Id)

} // namespace MenuScreen

/// The argument of MenuScreen::Report: a player, and the chat message that is reported, if any.
struct ReportSubject
{
    QString tag;
    /// 1 the public room, 2 the alliance's; 0 from a profile.
    int chatRoomMode = 0;
    QString chatId = {};
    /// Whom the form names, as he calls himself.
    QString name = {};
};
Q_DECLARE_METATYPE(ReportSubject)

/// The argument of MenuScreen::Profile for a tap on a player's bare avatar, rather than on a row of a list: it
/// always asks the server, under its own words.
struct AvatarTap
{
    QString tag;
};
Q_DECLARE_METATYPE(AvatarTap)
