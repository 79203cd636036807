/*
 * Answers lookups on a scenario's profile from its own lists, both searched from the low end, so
 * they must stay in ascending order.
 */
#include "table/TableProfile.h"

#include "table/hud/ButtonGroup.h"
#include "table/hud/PanelRegistry.h"

QHash<QString, QString> TableProfile::FramePanels()
{
    return {{ButtonName::kRoles, PanelName::kRoles}};
}

int TableProfile::SeatCount(qsizetype players) const
{
    // With layouts of 8 and 12 seats, 9 players get 12, and so do 15; an empty list gives 0.
    const auto fits = std::ranges::find_if(seatLayouts, [players](int seats) { return seats >= players; });
    return fits != seatLayouts.end() ? *fits : (seatLayouts.isEmpty() ? 0 : seatLayouts.constLast());
}

const JoinLayout& TableProfile::Layout(JoinKind kind) const
{
    switch (kind) {
    case JoinKind::Player:
        return firstSetup;
    case JoinKind::Rejoin:
        return rejoin;
    case JoinKind::Spectator:
        return spectator;
    case JoinKind::Referee:
        return referee;
    }
    Q_UNREACHABLE();
}

std::optional<PhaseIcon> TableProfile::IconOf(int state) const
{
    // The first range whose `last` is not below the state: with lasts 3 and 7, state 4 takes the
    // second and 8 has no icon.
    const auto range = std::ranges::lower_bound(stateIcons, state, {}, &IconRange::last);
    return range == stateIcons.end() ? std::nullopt : range->icon;
}
