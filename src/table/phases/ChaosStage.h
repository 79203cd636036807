#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "wire/records/Table.h"

class ChaosTargetsPanel;
class EndTalkingChaosBoard;
class Markup;
class PanelChaosInfo;
class SeatPicker;
class TableContext;
class TableEvent;

/// Whether the chaos talk takes a talker's silence badge off.
enum class SilenceInChaos { Lifted, Kept };

/// The closing stage of a game: the last players talk together, then each picks whose hand he shakes.
class ChaosStage
{
public:
    ChaosStage(TableContext& table, SilenceInChaos silence);

    /// Clears the boards and the picker away for another way to decide, which the info card explains.
    void GiveWay(const QString& title, const Markup& details);

private:
    Task<> ChaosTalking(QStringList talkers, Classes::TurnTimeData time, bool isRetry, CancelToken token);
    void OpenTalk(const QStringList& talkers);
    void EndChaosTurn(const QStringList& talkers);
    void RequestedEndChaos(const TableEvent& event);

    Task<> ChaosSelectTurn(TableEvent event, CancelToken token);
    Task<> FinalSelectChaos(TableEvent event, CancelToken token);
    void AskForPartner(const Classes::Chaos& chaos, const QString& title, const QString& action);
    void SelectedChaosTarget(const TableEvent& event);
    void SelectedFinalChaosTarget(const TableEvent& event);

    TableContext& m_table;
    const SilenceInChaos m_silence;
    EndTalkingChaosBoard& m_lamps;
    ChaosTargetsPanel& m_targets;
    SeatPicker& m_picker;
    PanelChaosInfo& m_info;
};
