#include "table/frame/TableButtons.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"

void ShowTableButtons(TableContext& table, const QStringList& names, bool mayLeave)
{
    static const QHash<QString, QString> kPanelOfButton{{ButtonName::kMenu, PanelName::kMenu},
                                                        {ButtonName::kRoles, PanelName::kRoles},
                                                        {ButtonName::kDeathReport, PanelName::kDeathReport}};

    for (const QString& name : names) {
        TableButton& button = table.buttons[name];
        if (kPanelOfButton.contains(name)) {
            TablePanel* panel = table.panels.Find(kPanelOfButton[name]);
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
