/*
 * Turns the roles out of the game into what is seen and what is heard. The panel keeps no list of
 * its own: each read of a side filters the one in the game's state. ReportClips groups a list by
 * role name and makes clip paths from the counts.
 */
#include "table/scenarios/classic/DieHardReportPanel.h"

#include "table/TableModels.h"
#include "ui/Screen.h"

DieHardReportPanel::DieHardReportPanel(TableModels& table, LayerStack& layers)
    : ReportPanel(table, layers, Screen::ViewAt(u"table/scenarios/classic/DieHardReportView.qml"), u"استعلام"_s)
{
}

QList<Classes::Roles> DieHardReportPanel::OfSide(Words::Side side) const
{
    // This is a copy, so removing the other side's roles leaves the state's list whole.
    auto roles = m_table.game.deathReport.value<QList<Classes::Roles>>();
    roles.removeIf([side](const Classes::Roles& role) { return Words::Of<Words::Side>(role.Side) != side; });
    return roles;
}

QStringList ReportClips(const QList<Classes::Roles>& report)
{
    QList<Classes::AnnounceRoles> lines;
    // Roles named A, B, A become two lines, A with 2 and B with 1, and A's clip ends in "A/2".
    for (const Classes::Roles& role : report) {
        auto line = std::ranges::find(lines, role.NameEn, &Classes::AnnounceRoles::NameEn);
        if (line == lines.end()) {
            line = lines.emplace(lines.end());
            line->NameEn = role.NameEn;
            line->Side = role.Side;
        }
        ++line->PersonCount;
    }
    // The stable sort keeps roles of one side in the order in which they were first met.
    std::ranges::stable_sort(lines, std::less(), &Classes::AnnounceRoles::Side);

    // Counts persons, not lines: two holders of one role make a single line but still get the
    // plural ending.
    const bool isSingle = report.size() == 1;
    QStringList clips = isSingle ? QStringList{u"Announcer/OnlyOne"_s} : QStringList();
    for (const Classes::AnnounceRoles& line : std::as_const(lines))
        clips.append(u"Announcer/%1/%2"_s.arg(line.NameEn, QString::number(line.PersonCount)));
    clips.append(isSingle ? u"Announcer/GetOut"_s : u"Announcer/GetsOut"_s);
    return clips;
}
