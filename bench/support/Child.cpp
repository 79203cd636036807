#include "bench/support/Child.h"

#include <QProcess>

#include <cmath>
#include <cstdio>

namespace Child {

QList<double> Run(const QString& program, const QStringList& arguments, int count)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);

    QList<double> figures;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        figures.append(line.toDouble());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS && figures.size() == count)
        return figures;

    std::fprintf(stderr, "%s failed:\n%s", qPrintable(program), process.readAllStandardError().constData());
    return QList<double>(count, NAN);
}

void HandBack(const QList<double>& figures)
{
    for (const double figure : figures)
        std::printf("%f\n", figure);
}

FreshCaches::FreshCaches()
{
    qputenv("XDG_CACHE_HOME", m_folder.path().toLocal8Bit());
}

} // namespace Child
