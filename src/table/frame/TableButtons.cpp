/*
 * Gives the named buttons their panels and shows them, then settles the exit button and the
 * corner.
 */
#include "table/frame/TableButtons.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"

void ShowTableButtons(TableContext& table, const QStringList& names, bool mayLeave, TableButton::Coming coming)
{
    const QHash<QString, QString>& panelOfButton = table.profile.panelOfButton;
    for (const QString& name : names) {
        TableButton& button = table.buttons[name];
        // A button the profile maps to no panel keeps the action it has and is still shown; one
        // whose mapped panel is not found is skipped.
        if (panelOfButton.contains(name)) {
            TablePanel* panel = table.panels.Find(panelOfButton[name]);
            if (!panel)
                continue;
            button.SetAction([&table, panel] {
                table.sounds.PlaySound(DataSound::ButtonClick);
                if (!panel->IsOpen())
                    panel->Open();
            });
        }
        button.Show(true, coming);
    }
    table.buttons[ButtonName::kExit].Show(mayLeave, coming);
    table.game.ShowTopRightPanel(coming == TableButton::Coming::AtOnce);
}
