#pragma once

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
};
Q_ENUM_NS(Id)

} // namespace MenuScreen
