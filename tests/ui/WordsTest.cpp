#include "assets/Assets.h"
#include "assets/art/Deck.h"
#include "core/Clock.h"
#include "standin/Features.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/game/Games.h"
#include "standin/game/Scenario.h"
#include "support/FakeStorage.h"
#include "support/Scenarios.h"
#include "ui/feedback/ScenarioTips.h"

#include <QRegularExpression>

namespace {

/// The texts that we wrote ourselves and that a player reads at length: roles, cards, tips, the scenarios' pages.
QStringList OwnTexts()
{
    QStringList texts;
    const auto add = [&](const CardText& text) { texts << text.name << text.details; };
    for (const QString& role : Standin::Games::RoleNames())
        add(Deck::Role(role).text);
    for (const Classes::LastCards& card : Standin::Games::FindScenario(Enums::GameScenarioEnum::Classic)->lastCards)
        add(Deck::LastCard(card.NameEn).text);
    // These two are looked up by name, apart from the loop over the Classic scenario's last cards.
    for (const QString& side : {u"GreenTick"_s, u"RedCross"_s})
        add(Deck::LastCard(side).text);

    FakeStorage storage;
    const Assets assets(storage.store);
    for (const QString& scenario : {u"Classic"_s, u"MaskOfTruth"_s, u"Ranger"_s, u"Common"_s}) {
        for (const Tip& tip : LoadTips(assets, scenario))
            texts << tip.details;
    }

    // The clock is declared before the server that is built on it, so it is destroyed after it.
    ManualClock clock;
    Standin::Server server{clock, 1};
    Standin::InstallFeatures(server);
    for (const Classes::ScenariosData& offer : server.Get<Standin::Catalogue>().settings.ScenariosData) {
        for (const Classes::ScenarioDetails& section : offer.ScenarioDetails)
            texts << section.Title << section.Details;
    }
    for (const Enums::GameScenarioEnum id : PlayableScenarios()) {
        const Standin::Scenario* scenario = Standin::Games::FindScenario(id);
        // NameEn serves above as the key into the deck; NameFa is the wording to be checked, so
        // only that is collected.
        for (const Classes::Roles& role : scenario->roles)
            texts << role.NameFa;
        for (const Classes::LastCards& card : scenario->lastCards)
            texts << card.NameFa;
    }
    return texts;
}

} // namespace

TEST(OwnWords, AreSpelledOneWayAndPunctuatedWithoutAStraySpace)
{
    const QStringList texts = OwnTexts();
    // With an empty list the loops below would pass without checking anything, so too few texts
    // stop the test here.
    ASSERT_GT(texts.size(), 60);
    // Each with the joiner it lacked, the hamza, or the Persian letter in place of the Arabic one.
    const QList<QRegularExpression> faults{
        QRegularExpression(u" [،؟؛]"_s),      QRegularExpression(u"حرفه ای|بی خوابی|نقش ها|جایزه های"_s),
        QRegularExpression(u"مافیای ساده"_s), QRegularExpression(u"(^|[^\\p{L}])رای"_s),
        QRegularExpression(u"[يك]"_s),
    };
    for (const QString& text : texts) {
        // The pattern for "رای" requires a start of text or a non-letter before it, so "برای"
        // passes. The spelling with hamza has a different second letter and passes too.
        for (const QRegularExpression& fault : faults)
            EXPECT_FALSE(fault.match(text).hasMatch())
                << text.toStdString() << " has " << fault.pattern().toStdString();
    }
}
