#pragma once

#include "standin/game/Game.h"

namespace Standin {

QList<Classes::RefereePlayerData> Referees(const Game& game);
/// Gives a referee who has loaded the table a place, or his old one back, and tells the others.
void SeatReferee(Game& game, Attendee& attendee);

/// The referees' orders. They do nothing for anybody else.
void PauseOrPlay(Game& game, const Action& action);
void SkipSpeaker(Game& game, const Action& action);
void OpenPlayerControls(Game& game, const Action& action);
void ControlPlayer(Game& game, const Action& action);

/// Holds the pause that a referee has ordered, if any. Players may have died or come back by its end.
Task<> AllowPause(Game& game);

/// The referees' view of the night: `deed` is a line such as "شلیک مافیا", followed by the seat of `target`.
void ShowNightReport(Game& game);
void AddToNightReport(Game& game, const QString& deed, const Player* target = nullptr);
void CloseNightReport(Game& game);

} // namespace Standin
