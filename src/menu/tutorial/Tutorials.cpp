/*
 * Creates the tours and registers each with the hub under its screen, together with the callback
 * that starts it. The flag strings are preference keys, so renaming one loses the record that its
 * tour has ended.
 */
#include "menu/tutorial/Tutorials.h"

#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "menu/tutorial/Tutorial.h"
#include "session/PlayerInfo.h"

Tutorials::Tutorials(UIController& hub)
{
    struct Entry
    {
        MenuScreen::Id screen;
        Tutorial::Kind kind;
        QList<TutorialStep> steps;
    };
    const Entry entries[] = {
        {MenuScreen::HomeTutorial, {u"HomeTutorial"_s, true}, TutorialSteps::Home()},
        {MenuScreen::GuideTutorial, {.flag = u"GuideTutorial"_s, .handVanishes = true}, TutorialSteps::Guide()},
        {MenuScreen::RoomTutorial, {.flag = u"RmrTutorial"_s, .handVanishes = true}, TutorialSteps::RankedRoom()},
        {MenuScreen::ScenariosTutorial, {u"ScenarioTutorialCtr"_s}, TutorialSteps::Scenarios()},
    };
    const PlayerInfo& player = hub.services.player;
    for (const Entry& entry : entries) {
        auto tutorial = std::make_unique<Tutorial>(hub.services, entry.kind, entry.steps, this);
        // Asked when the step comes due, so it sees the banners of that moment. Every tour gets
        // it, though only the home steps name it.
        tutorial->AddCondition(u"HaveSupplies"_s, [&player] {
            const auto& supplies = player.ShopData().SupplyBanners;
            return std::ranges::any_of(supplies, [](const auto& supply) { return supply.State; });
        });
        Tutorial* started = tutorial.get();
        hub.Register(
            entry.screen, [started] { started->SetupTutorial(); }, started);
        m_tutorials.push_back(std::move(tutorial));
    }
}

// Defined here because unique_ptr needs the complete Tutorial to delete it.
Tutorials::~Tutorials() = default;
