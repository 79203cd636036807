#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace Standin {

/// For each speaker's tag in a channel, the tags of those who may hear them.
using Hearing = QHash<QString, QSet<QString>>;

} // namespace Standin
