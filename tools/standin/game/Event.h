#pragma once

#include "standin/Peer.h"
#include "standin/game/Player.h"

namespace Standin {

/// A table event before it is enciphered: its name, then its items.
struct Event
{
    template <typename... Items>
    explicit Event(const QString& name, const Items&... items)
        : texts{name, PlainText(items)...}
    {
    }

    QStringList texts;
    /// Its items go under each receiver's own key, as an answer meant for him alone does; its name stays the game's.
    bool isPersonal = false;
};

/// Who at the table receives an event. By default everybody does.
struct Audience
{
    QStringList tags;
    bool isExclusion = true;

    static Audience Only(const QString& tag) { return {{tag}, false}; }
    static Audience Only(const Players& players) { return {Tags(players), false}; }
    static Audience Except(const Players& players) { return {Tags(players), true}; }

    bool Includes(const QString& tag) const { return tags.contains(tag) != isExclusion; }
};

/// What a client, or a bot in its place, does at the table.
struct Action
{
    /// Stands for the loss of the sender's connection.
    static inline const QString kDropped = QStringLiteral("Dropped");

    QString sender;
    QString name;
    QStringList values;

    bool Is(const Player& player, QStringView action) const { return sender == player.Tag && name == action; }
    QString Value(int index = 0) const { return values.value(index); }
};

} // namespace Standin
