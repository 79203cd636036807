/*
 * Builds the referee's view of one player from the game's record, with fallbacks when the role is
 * not found.
 */
#include "table/panels/referee/RefereePlayersBox.h"

#include "core/Literals.h"
#include "table/GameState.h"

RefereePlayersBox RefereePlayersBox::Of(const Classes::GamePlayerData& playerData, const GameState& game)
{
    // May be null; then the name is a fixed word, the picture is GameCard/Role/Unknown/Icon and
    // isMafia is false.
    const Classes::Roles* role = game.FindRole(playerData.Role);
    return {.userTag = playerData.Tag,
            .position = playerData.Position,
            .name = playerData.Uname,
            .roleName = role ? role->NameFa : u"ناشناس"_s,
            .rolePicture = u"GameCard/Role/%1/Icon"_s.arg(role ? role->NameEn : u"Unknown"_s),
            .isMafia = role && Words::Of<Words::Side>(role->Side) == Words::Side::Mafia,
            .isAlive = playerData.IsAlive};
}
