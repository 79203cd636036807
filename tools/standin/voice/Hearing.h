#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace Standin {

/// For each speaker's tag in a channel, the tags of those who may hear them.
using Hearing = QHash<QString, QSet<QString>>;

/// Keeps a channel's rule, or forgets it.
template <typename Rule>
void KeepRule(QHash<QString, Rule>& rules, const QString& channel, const std::optional<Rule>& rule)
{
    if (rule)
        rules.insert(channel, *rule);
    else
        rules.remove(channel);
}

} // namespace Standin
