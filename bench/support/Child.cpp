#include "bench/support/Child.h"

#include <QProcess>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Child {

namespace {

/// How the child ended, in words: a row without figures must say whether it crashed, failed or lost them.
QByteArray Ending(const QProcess& process)
{
    if (process.error() == QProcess::FailedToStart)
        return "did not start: " + process.errorString().toUtf8();
    if (process.exitStatus() == QProcess::CrashExit)
        return "was ended by signal " + QByteArray::number(process.exitCode()) + " (" +
               QByteArray(strsignal(process.exitCode())) + ")";
    return "exited with status " + QByteArray::number(process.exitCode());
}

} // namespace

QList<double> Run(const QString& program, const QStringList& arguments, int count)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);

    const QByteArray output = process.readAllStandardOutput();
    QList<double> figures;
    bool isReadable = true;
    for (const QString& line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        figures.append(line.toDouble(&isNumber));
        isReadable = isReadable && isNumber;
    }
    const bool isClean = process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS;
    if (isClean && isReadable && figures.size() == count)
        return figures;

    std::fprintf(stderr,
                 "%s %s %s, having handed back %lld of its %d figures%s.\n--- its output:\n%s--- its errors:\n%s---\n",
                 qPrintable(program), qPrintable(arguments.join(u' ')), Ending(process).constData(),
                 static_cast<long long>(figures.size()), count, isReadable ? "" : ", some not numbers",
                 output.constData(), process.readAllStandardError().constData());
    return QList<double>(count, NAN);
}

void HandBack(const QList<double>& figures)
{
    for (const double figure : figures)
        std::printf("%f\n", figure);
    // Written out now: stdout into a pipe is buffered until the exit, and a fault while the process is taken down
    // would lose the figures with it.
    std::fflush(stdout);
}

FreshCaches::FreshCaches()
{
    qputenv("XDG_CACHE_HOME", m_folder.path().toLocal8Bit());
}

} // namespace Child
