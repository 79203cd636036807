/*
 * Plays recorded cues to a real client on a hand-driven clock. Play first lives through the pause
 * before a cue, then runs its deed or delivers its message. Live moves the clock while the pilot
 * acts at the table, and Look reads whatever can be reached from the client's properties and
 * models.
 */
#include "faults/Victim.h"

#include "session/PlayerInfo.h"
#include "table/GameMapsCtr.h"
#include "ui/Shell.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QQmlListReference>

namespace {

/// Of the times between two cues, no more than this is waited.
constexpr Clock::Duration kLongestPause = 12s;

void LookAt(const QVariant& value, QSet<QObject*>& seen);

void LookAt(QObject* object, QSet<QObject*>& seen)
{
    // Properties may point back to their owner, so the objects already seen end the recursion.
    if (!object || seen.contains(object))
        return;
    seen.insert(object);

    const QMetaObject& type = *object->metaObject();
    for (int index = 0; index < type.propertyCount(); ++index)
        LookAt(type.property(index).read(object), seen);
    if (const auto* list = qobject_cast<QAbstractItemModel*>(object)) {
        const QList<int> roles = list->roleNames().keys();
        for (int row = 0; row < list->rowCount(); ++row) {
            for (const int role : roles)
                LookAt(list->data(list->index(row, 0), role), seen);
        }
    }
}

void LookAt(const QVariant& value, QSet<QObject*>& seen)
{
    const QMetaType type = value.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        LookAt(value.value<QObject*>(), seen);
    } else if (type.flags().testFlag(QMetaType::IsQmlList)) {
        const QQmlListReference list(value);
        for (qsizetype index = 0; index < list.count(); ++index)
            LookAt(list.at(index), seen);
    } else if (const QByteArrayView name(type.name()); name.startsWith("QList<") && name.endsWith("*>")) {
        for (const QVariant& item : value.toList())
            LookAt(item, seen);
    }
}

} // namespace

Victim::Victim(const Settings& settings, Http& http, const QDateTime& start)
    : clock(start)
    , client({settings, clock, clock, random, platform, http, hub, audioOutput, voice.Factory()})
    , m_playedUpTo(start)
{
    client.Start();
    hub.Accept();
    hub.opened.clear();
}

void Victim::WaitFor(const QDateTime& time)
{
    // Counted from the last cue's recorded time, not from the clock: after cues at 0s and 40s only
    // 12s have been lived, yet a cue at 43s waits 3s. A cue earlier than the last gives a negative
    // pause, which Live skips.
    const Clock::Duration pause(m_playedUpTo.msecsTo(time));
    m_playedUpTo = std::max(m_playedUpTo, time);
    Live(std::min(pause, kLongestPause));
}

void Victim::Play(const Cue& cue)
{
    WaitFor(cue.time);
    if (cue.deed)
        cue.deed(client);
    else
        Hear(cue.target, cue.arguments, cue.time);
}

void Victim::Hear(const QString& target, const QJsonArray& arguments, const QDateTime& time)
{
    // Synced first, so that the message is handled at the server time it belongs to.
    if (TableContext* table = Table())
        table->SyncServerTime(time);
    hub.Deliver(target, arguments);
    hub.sent.clear();
    clock.Advance(0ms);
}

void Victim::Live(Clock::Duration duration)
{
    // In steps of a second at most, 2.5s being 1s, 1s and 0.5s. The table is looked up anew at
    // each, since the scene may change in between.
    for (; duration > 0ms; duration -= 1s) {
        if (TableContext* table = Table())
            m_pilot.Act(*table);
        clock.Advance(std::min<Clock::Duration>(duration, 1s));
    }
}

void Victim::Look()
{
    QSet<QObject*> seen;
    LookAt(&client, seen);
}

Victim::Whereabouts Victim::Place() const
{
    return {hub.IsConnected(), client.Scene(), services.player.playerState()};
}

TableContext* Victim::Table() const
{
    auto* scene = qobject_cast<GameMapsCtr*>(client.Scene());
    return scene ? &scene->Table() : nullptr;
}
