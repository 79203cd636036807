#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/events/Payloads.h"
#include "table/panels/PickerDescription.h"
#include "wire/records/Table.h"

class ChaosTargetsPanel;
class EndTalkingChaosBoard;
class Markup;
class PanelChaosInfo;
class SeatPicker;
class TableContext;

/// Whose hand to shake, among `seats`: a talker's pick, or the final selector's word.
PickerDescription PartnerPicker(const QList<int>& seats, bool isFinal);

/// Whether the chaos talk takes a talker's silence badge off.
enum class SilenceInChaos { Lifted, Kept };

/// The closing stage of a game: the last players talk together, then each picks whose hand he shakes.
class ChaosStage
{
public:
    ChaosStage(TableContext& table, SilenceInChaos silence);

    /// Clears the boards and the picker away for another way to decide, which the info card explains.
    void GiveWay(const QString& title, const Markup& details);
    /// The info card's own words on the talk, the same at every table.
    void ExplainTalk();

    /// The pick of whose hand to shake, for a table that starts it itself.
    Task<> ChaosSelectTurn(Payload::ChaosSelect select, CancelToken token);
    /// Opens the picker of whose hand to shake, among those in `chaos` but the local player.
    void AskForPartner(const Classes::Chaos& chaos, bool isFinal);
    /// Waits out a pick, on the table's bar or else the server's time, and closes the picker.
    Task<> Pick(Classes::TurnTimeData time, bool isPicking, CancelToken token);

    /// For a table that plays the talk and the final pick its own way, and takes the handshakes as they come.
    EndTalkingChaosBoard& Lamps() const { return m_lamps; }
    ChaosTargetsPanel& Targets() const { return m_targets; }
    SeatPicker& Picker() const { return m_picker; }
    PanelChaosInfo& Info() const { return m_info; }

private:
    Task<> ChaosTalking(QStringList talkers, Classes::TurnTimeData time, bool isRetry, CancelToken token);
    void OpenTalk(const QStringList& talkers);
    void EndChaosTurn(const QStringList& talkers);
    void RequestedEndChaos(const Payload::EndChaosRequest& request);

    Task<> FinalSelectChaos(Payload::FinalChaosSelect select, CancelToken token);
    void SelectedChaosTarget(const Payload::ChaosChoice& choice);
    void SelectedFinalChaosTarget(const Payload::ChaosChoice& choice);

    TableContext& m_table;
    const SilenceInChaos m_silence;
    EndTalkingChaosBoard& m_lamps;
    ChaosTargetsPanel& m_targets;
    SeatPicker& m_picker;
    PanelChaosInfo& m_info;
};
