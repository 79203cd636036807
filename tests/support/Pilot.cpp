/*
 * Takes one look at a table and acts on it at random, through the same models that the interface
 * uses. Act goes through the open panels first, then the popup, reactions and challenges, and last
 * gives a few worker buttons a small chance. A picker is filled in over several calls, since
 * Answer takes one step at a time. The random choices all draw from the one generator, so they
 * depend on its seed and on what the table offers.
 */
#include "support/Pilot.h"

#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/scenarios/ranger/RangerDay.h"

void Pilot::Act(TableContext& table)
{
    if (!isActive)
        return;
    // OpenPanels returns a list of its own, so a panel that closes when answered does not disturb
    // the loop.
    for (TablePanel* panel : OpenPanels(table)) {
        if (auto* picker = qobject_cast<SeatPicker*>(panel))
            Answer(*picker);
        else if (auto* cards = qobject_cast<LastCardPanel*>(panel); cards && cards->IsPickable())
            cards->Pick(random.Below(cards->AllCards().size()));
    }
    if (table.deathView.IsPopupShown())
        table.deathView.AcceptWatchingContinueGame();
    if (table.reactions.IsOpen())
        table.reactions.SendReAction(random.Pick(table.reactions.Entries()).name);
    for (ClassicSeatCtr* seat : table.seating.Seats()) {
        if (seat->IsChallengeAcceptable())
            seat->AcceptChallenge();
    }
    MaybePress(table, ButtonName::kVote, 0.03);
    MaybePress(table, ButtonName::kSkip, 0.05);
    MaybePress(table, ButtonName::kChallenge, 0.02);
    MaybePress(table, ButtonName::kReactions, 0.01);
    MaybePress(table, ButtonName::kGun, 0.05);
}

void Pilot::Answer(SeatPicker& picker)
{
    const qsizetype options = picker.property("options").toList().size();
    // One step per call, in this order: the value of an asked seat, a seat, an option, a button.
    // Seats and options are passed over once one is picked.
    if (picker.AskedSeat() > 0) {
        picker.ToggleSeatValue(random.Below(picker.property("seatValueOptions").toList().size()));
        picker.ConfirmSeatValue();
    } else if (picker.PickedSeats().isEmpty() && !picker.Seats().isEmpty()) {
        picker.PickSeat(random.Pick(picker.Seats()));
    } else if (picker.PickedOption() < 0 && options > 0) {
        picker.PickOption(random.Below(options));
    } else if (const QStringList buttons = picker.UsableButtons(); !buttons.isEmpty()) {
        picker.Press(random.Pick(buttons));
    }
}

void Pilot::MaybePress(TableContext& table, const QString& button, double chance)
{
    // A scenario's own buttons are missing at the other tables.
    TableButton* found = table.workerButtons.Find(button);
    // The chance is drawn last, so a missing or unusable button uses up no random number.
    if (found && found->IsUsable() && random.Chance(chance))
        found->Press();
}

QList<TablePanel*> OpenPanels(TableContext& table)
{
    auto all = table.panels.property("all").value<QQmlListProperty<TablePanel>>();
    QList<TablePanel*> open;
    for (qsizetype index = 0; index < all.count(&all); ++index) {
        if (TablePanel* panel = all.at(&all, index); panel->IsOpen())
            open.append(panel);
    }
    return open;
}
