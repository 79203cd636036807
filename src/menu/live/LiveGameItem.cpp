/*
 * Builds what the card of one running game shows from its wire record. LiveGameItem::Of is the way
 * in; the helpers look up the scenario's name, word the time since the start and decide on
 * refereeing. Clock and player are read at the moment of the call, so an item does not age by
 * itself.
 */
#include "menu/live/LiveGameItem.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "menu/browse/Admission.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"

namespace {

QString ScenarioName(const PlayerInfo& player, Enums::GameScenarioEnum id)
{
    const QList<Classes::ScenariosData>& catalogue = player.ScenariosData();
    const auto found = std::ranges::find(catalogue, static_cast<int>(id), &Classes::ScenariosData::Index);
    return found == catalogue.end() ? u"نامشخص"_s : found->NameFa;
}

Markup StartedAgo(const QDateTime& start, const QDateTime& now)
{
    // A start that cannot be parsed gives an empty text rather than a caption with no time behind
    // it.
    if (!start.isValid())
        return {};
    const Durations::AgoOptions inHoursAtMost{
        .numberFont = Markup::Fonts::NEXON, .months = false, .days = false, .seconds = false};
    return Markup::FromTags(u"زمان شروع : "_s) + Durations::Ago(start, now, inHoursAtMost);
}

bool MayReferee(Words::AccountRank rank)
{
    switch (rank) {
    case Words::AccountRank::GameMaster:
    case Words::AccountRank::Admin:
    case Words::AccountRank::Referee:
        return true;
    // Named instead of a default, so that a compiler checking switches can point out a rank added
    // later.
    case Words::AccountRank::Gamer:
    case Words::AccountRank::Unknown:
        break;
    }
    return false;
}

} // namespace

LiveGameItem LiveGameItem::Of(const Classes::LiveGamesData& game, const Services& services)
{
    // Whatever is not Ranked counts as friendly. The age group is filled for friendly games only,
    // the referee's right for ranked ones only.
    const bool isFriendly = game.LobbyType != Enums::LobbyType::Ranked;
    return {.game = game,
            .scenarioName = ScenarioName(services.player, game.Scenario),
            .startTime = StartedAgo(Dates::Parse(game.StartTime), services.clock.Now()),
            .ageGroup = isFriendly ? Admission::AgeLabel(Admission::OwnAgeGroup(services), game.AgeGroup) : Markup(),
            .isFriendly = isFriendly,
            .canReferee = !isFriendly && MayReferee(services.player.u().Rank)};
}
