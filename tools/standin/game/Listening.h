#pragma once

#include <QString>

namespace Standin {

class Game;

/// Who hears whom at a table. The voice relay forwards a speaker's words only to those this lets listen, so
/// a secret stays with the server; each client's own mutes come on top.
class ListeningPolicy
{
public:
    virtual ~ListeningPolicy() = default;

    /// Both are tags of anybody at the table: players, spectators and referees. Asked again after every
    /// change that the game tells its clients of, so the answer may follow any of the game's state.
    virtual bool MayHear(const Game& game, const QString& speaker, const QString& listener) const = 0;
};

/// By day everybody hears the living players and the referees; at night the living mafia hear only each other.
/// The dead are heard by nobody, and spectators only listen.
class DayAndNightListening final : public ListeningPolicy
{
public:
    bool MayHear(const Game& game, const QString& speaker, const QString& listener) const override;
};

} // namespace Standin
