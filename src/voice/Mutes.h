#pragma once

#include <QSet>
#include <QString>

namespace Voice {

/// What this client neither sends nor plays.
struct Mutes
{
    bool microphone = true;
    bool speaker = true;
    /// Tags of the participants who are silenced for this listener.
    QSet<QString> participants;

    bool CanHear(const QString& tag) const { return !speaker && !participants.contains(tag); }
    bool operator==(const Mutes&) const = default;
};

} // namespace Voice
