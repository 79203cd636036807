#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// Measuring in a process of its own, so that its memory and its first uses are its own.
namespace Child {

/// Runs the program to its end and gives the `count` figures that it has handed back; NaNs if it failed.
QList<double> Run(const QString& program, const QStringList& arguments, int count);
/// In the child.
void HandBack(const QList<double>& figures);

/// While it lives, children keep Qt's and the graphics driver's disk caches in a folder that starts empty.
class FreshCaches
{
public:
    FreshCaches();

private:
    QTemporaryDir m_folder;
};

} // namespace Child
