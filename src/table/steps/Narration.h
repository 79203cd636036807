#pragma once

#include <QString>

class TableContext;

/// The announcer's clip of a seat number.
QString NumberClip(int position);

/// Starts "thank you", with "next" when somebody else follows.
void SayThankYou(TableContext& table, bool isNextComing = false);

/// The board that sends everybody to the half-day sleep.
void WriteHalfDayBoard(TableContext& table);
