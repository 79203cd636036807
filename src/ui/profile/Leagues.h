#pragma once

#include <QList>

namespace Classes {
struct Leagues;
}

/// The league that starts highest at or below `cups`; null when all start above.
const Classes::Leagues* LeagueOfCups(const QList<Classes::Leagues>& leagues, int cups);

/// Null when no league has that English name.
const Classes::Leagues* LeagueNamed(const QList<Classes::Leagues>& leagues, const QString& nameEn);
