#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "wire/records/Table.h"

class ClassicPlayerCtr;
class TableContext;

/// Nothing happens for a tag that is not seated.
void SetSeatLight(TableContext& table, const QString& tag, bool isOn);
void SwitchSeatLightsOff(TableContext& table);

/// Lights the living members' seats and lets this client hear them; a member gets the microphone too.
void OpenTeamVoice(TableContext& table, const QStringList& team);
/// Mutes everybody, and takes away every light, the members' speaker icons and the turn's buttons.
void CloseTeamVoice(TableContext& table, const QStringList& team);

/// The seated mafia, for a viewer who is one of them; nobody for anyone else.
QList<ClassicPlayerCtr*> KnownMafia(const TableContext& table);

/// The table goes dark for the first time, and the mafia see each other. The countdown runs on afterwards.
Task<> BeginIntroductionNight(TableContext& table, Classes::TurnTimeData time);
/// One of the mafia's roles shows itself in the introduction night.
struct HandUp
{
    QString role;
    /// Under the night's name on the board.
    QString boardLine;
    /// The announcer's call, awaited before the hand goes up; none when empty.
    QString clip = {};
    /// For the mafia, a toast of the holder's number and then this; none when empty.
    QString toastEnding = {};
    /// The others see and hear nothing of it.
    bool isForMafiaOnly = false;
};

/// The first seated holder of the role raises his hand where the mafia see it; 3 s later the announcer thanks.
Task<> RaiseHand(TableContext& table, HandUp handUp);

/// The first day breaks; the mafia's lights go out and their red names stay.
Task<> EndIntroductionNight(TableContext& table, CancelToken token = {});
