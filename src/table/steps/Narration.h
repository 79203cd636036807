#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/TablePhrases.h"

#include <QString>

#include <chrono>

class TableContext;

/// Plays an announcement and waits for it as the table's pace says: until it ends or is cut, or its whole length;
/// then a breath of `breath` more.
Task<> Announce(TableContext& table, QString key, CancelToken token = {},
                std::chrono::milliseconds breath = std::chrono::milliseconds::zero());

/// The announcer's clip of a seat number.
QString NumberClip(int position);

/// Starts "thank you", with "next" when somebody else follows.
void SayThankYou(TableContext& table, bool isNextComing = false);

/// Writes a line of the table's phrasebook on the board.
void WriteOnBoard(TableContext& table, const TablePhrases::Line& line);
void WriteOnBoard(TableContext& table, const TablePhrases::SeatLine& line, int seat);

/// The board that sends everybody to the half-day sleep.
void WriteHalfDayBoard(TableContext& table);
