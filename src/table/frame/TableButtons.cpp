#include "table/frame/TableButtons.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"

void ShowTableButtons(TableContext& table, const QStringList& names, bool mayLeave)
{
    const QHash<QString, QString>& panelOfButton = table.profile.panelOfButton;
    for (const QString& name : names) {
        TableButton& button = table.buttons[name];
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
        button.Show();
    }
    table.buttons[ButtonName::kExit].Show(mayLeave);
    table.game.ShowTopRightPanel();
}
