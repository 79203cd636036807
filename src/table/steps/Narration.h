#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <QString>

class TableContext;

/// Plays an announcement and waits for it as the table's pace says: until it ends or is cut, or its whole length.
Task<> Announce(TableContext& table, QString key, CancelToken token = {});

/// The announcer's clip of a seat number.
QString NumberClip(int position);

/// Starts "thank you", with "next" when somebody else follows.
void SayThankYou(TableContext& table, bool isNextComing = false);

/// The board that sends everybody to the half-day sleep.
void WriteHalfDayBoard(TableContext& table);
