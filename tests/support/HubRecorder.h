#pragma once

#include "core/Literals.h"
#include "net/HubChannel.h"

/// Writes down what a hub channel reports.
class HubRecorder : public QObject
{
public:
    explicit HubRecorder(HubChannel& hub)
    {
        connect(&hub, &HubChannel::redirected, this, [this] { events << u"redirected"_s; });
        connect(&hub, &HubChannel::connected, this, [this] { events << u"connected"_s; });
        connect(&hub, &HubChannel::closed, this, [this] { events << u"closed"_s; });
        connect(&hub, &HubChannel::failed, this, [this](const QString& text) {
            events << u"failed"_s;
            error = text;
        });
        connect(&hub, &HubChannel::message, this, [this](const QString& target, const QJsonArray& values) {
            events << target;
            arguments.insert(target, values);
        });
    }

    bool Saw(const QString& event) const { return events.contains(event); }

    /// The names of the signals, and of a message its target, in order.
    QStringList events;
    /// The latest for each target.
    QHash<QString, QJsonArray> arguments;
    QString error;
};
