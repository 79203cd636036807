#pragma once

#include "menu/shell/UIController.h"
#include "support/ClientFixture.h"
#include "ui/feedback/WaitingController.h"
#include "ui/kit/CardList.h"
#include "ui/rewards/CurrencyLow.h"

/// A client that has settled in the menu.
class MenuFixture : public ClientFixture
{
protected:
    /// The Solar Hijri year on the fixture's clock.
    static constexpr int kThisYear = 1405;

    void Enter()
    {
        EnterMenu();
        clock.Advance(2s);
        Receive("ResultCheckLevelUp", {Personal(u"NotEnough"_s), Personal(account)});
        clock.Advance(2s);
        ClearSent();
    }

    UIController& Menu() const { return *SceneAs<UIController>(); }
    template <class Feature>
    Feature& Get() const
    {
        return *Menu().Find<Feature>();
    }

    bool IsWaiting() const { return services.waiting.IsBusy(); }
    /// What the player is being told that he is short of; empty while nothing.
    QString LackingCurrency() const { return Get<CurrencyLow>().IsOpen() ? Get<CurrencyLow>().Currency() : QString(); }

    static Classes::ScenariosData Scenario(int index)
    {
        const QString name = u"Scenario%1"_s.arg(index);
        return {.Position = index, .Index = index, .NameEn = name, .NameFa = name, .ScenarioState = {.State = true}};
    }

    static QStringList KeysOf(const CardList& cards)
    {
        QStringList keys;
        for (const CardList::Row& row : cards.Rows())
            keys.append(row.key);
        return keys;
    }
};
