/*
 * Stages the content in a QSaveFile, narrowing permissions before any byte goes in, and commits
 * last.
 */
#include "core/PrivateFile.h"

#include <QSaveFile>

bool WritePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size() && file.commit();
}
