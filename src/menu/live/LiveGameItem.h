/*
 * Declares the value that one card of a running game is drawn from; its properties are constant,
 * so a change means a new item.
 */
#pragma once

#include "core/Markup.h"
#include "wire/records/LiveGames.h"

struct Services;

/// What the card of a running game shows.
struct LiveGameItem
{
    Q_GADGET
    Q_PROPERTY(Classes::LiveGamesData game MEMBER game CONSTANT)
    Q_PROPERTY(QString scenarioName MEMBER scenarioName CONSTANT)
    Q_PROPERTY(Markup startTime MEMBER startTime CONSTANT)
    Q_PROPERTY(Markup ageGroup MEMBER ageGroup CONSTANT)
    Q_PROPERTY(bool friendly MEMBER isFriendly CONSTANT)
    Q_PROPERTY(bool canReferee MEMBER canReferee CONSTANT)

public:
    static LiveGameItem Of(const Classes::LiveGamesData& game, const Services& services);
    // Compares member by member, so two items of the same game differ as soon as their startTime
    // does.
    bool operator==(const LiveGameItem&) const = default;

    Classes::LiveGamesData game;
    QString scenarioName;
    Markup startTime;
    Markup ageGroup;
    bool isFriendly = false;
    bool canReferee = false;
};
