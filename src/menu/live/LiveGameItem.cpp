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
    if (!start.isValid())
        return {};
    const Durations::AgoOptions inHoursAtMost{
        .numberFont = Markup::Fonts::NEXON, .months = false, .days = false, .seconds = false};
    return Markup::FromTags(u"زمان شروع : "_s) + Durations::Ago(start, now, inHoursAtMost);
}

} // namespace

LiveGameItem LiveGameItem::Of(const Classes::LiveGamesData& game, const Services& services)
{
    static const QStringList staffRanks{u"GameMaster"_s, u"Admin"_s, u"Referee"_s};
    const bool isFriendly = game.LobbyType != Enums::LobbyType::Ranked;
    return {.game = game,
            .scenarioName = ScenarioName(services.player, game.Scenario),
            .startTime = StartedAgo(Dates::Parse(game.StartTime), services.clock.Now()),
            .ageGroup = isFriendly ? Admission::AgeLabel(Admission::OwnAgeGroup(services), game.AgeGroup) : Markup(),
            .isFriendly = isFriendly,
            .canReferee = !isFriendly && staffRanks.contains(services.player.u().Rank)};
}
