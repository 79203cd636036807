/*
 * Turns figures into printed rows and one lasting verdict. Both kinds of target share a single
 * judgement, a limit being a base with a ratio of 1, and one miss decides the exit code of the
 * whole run.
 */
#include "bench/support/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void Report::Compare(const char* what, const char* unit, double figure, double floor, double ratio)
{
    Judge(what, unit, figure, "floor", floor, ratio);
}

void Report::Limit(const char* what, const char* unit, double figure, double limit)
{
    Judge(what, unit, figure, "limit", limit, 1);
}

void Report::Explain(const char* what, const char* unit, double figure)
{
    std::printf("  %-46s %7.1f %s\n", what, figure, unit);
    std::fflush(stdout);
}

int Report::ExitCode() const
{
    return m_hasMissed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Report::Judge(const char* what, const char* unit, double figure, const char* baseName, double base, double ratio)
{
    // Any comparison with NaN is false, so a NaN figure or base is a miss.
    const bool isMet = figure <= base * ratio;
    m_hasMissed = m_hasMissed || !isMet;
    std::printf("%-48s %7.1f %-2s   %s %7.1f %-2s   ratio %5.2f   at most %.2f   %s\n", what, figure, unit, baseName,
                base, unit, figure / base, ratio, isMet ? "ok" : "MISSED");
    std::fflush(stdout);
}

double Median(QList<double> figures)
{
    std::ranges::sort(figures);
    // An even count gives the upper of the two middle figures: of eight, index 4, the fifth
    // smallest.
    return figures.value(figures.size() / 2, NAN);
}
