/*
 * Resolves relative paths against the source and build roots, compiled in as literals.
 */
#include "support/Testing.h"

QString SourcePath(const QString& relative)
{
    return QStringLiteral(SOURCE_DIR "/") + relative;
}

QString BuildPath(const QString& relative)
{
    return QStringLiteral(BINARY_DIR "/") + relative;
}
