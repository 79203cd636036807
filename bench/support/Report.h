#pragma once

#include <QList>

/// Prints one row a figure, and remembers whether any has missed. A figure that is not a number is a miss.
class Report
{
public:
    /// The figure may be at most `ratio` times the floor.
    void Compare(const char* what, const char* unit, double figure, double floor, double ratio);
    /// The figure may be at most `limit`.
    void Limit(const char* what, const char* unit, double figure, double limit);
    /// A figure without a target, which explains the row above it.
    static void Explain(const char* what, const char* unit, double figure);

    int ExitCode() const;

private:
    void Judge(const char* what, const char* unit, double figure, const char* baseName, double base, double ratio);

    bool m_hasMissed = false;
};

/// Not a number for no figures.
double Median(QList<double> figures);
