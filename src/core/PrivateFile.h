#pragma once

#include <QByteArray>
#include <QString>

/// Replaces a file in one step with one that only its owner can read. After a failure the earlier file is intact.
[[nodiscard]] bool WritePrivateFile(const QString& path, const QByteArray& content);
