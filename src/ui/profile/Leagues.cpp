#include "ui/profile/Leagues.h"

#include "wire/records/Catalogues.h"

const Classes::Leagues* LeagueOfCups(const QList<Classes::Leagues>& leagues, int cups)
{
    // EndRange is left out: a catalogue may give it as a bound or as a length.
    const Classes::Leagues* best = nullptr;
    for (const Classes::Leagues& league : leagues) {
        if (league.StartRange <= cups && (!best || league.StartRange > best->StartRange))
            best = &league;
    }
    return best;
}

const Classes::Leagues* LeagueNamed(const QList<Classes::Leagues>& leagues, const QString& nameEn)
{
    const auto league = std::ranges::find(leagues, nameEn, &Classes::Leagues::LeaguesNameEn);
    return league == leagues.end() ? nullptr : &*league;
}
