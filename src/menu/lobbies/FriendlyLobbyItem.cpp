/*
 * Prepares what the card of a friendly lobby shows, comparing its age and level demands with the
 * player's own.
 */
#include "menu/lobbies/FriendlyLobbyItem.h"

#include "core/Literals.h"
#include "menu/browse/Admission.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"

namespace {

Markup LevelLabel(int own, int required)
{
    // A required level of 1 or less keeps nobody out, so the card gets no label.
    if (required <= 1)
        return {};
    // Reaching the level exactly is enough: with 8 required, 7 gives the first colour and 8 the
    // second.
    const QString color = own < required ? u"#973504"_s : u"#7CFF00"_s;
    return Markup::FromTags(u"حداقل سطح : "_s) +
           Markup::StringFont(required, Markup::Fonts::AlataOutline, color, u"20"_s);
}

} // namespace

FriendlyLobbyItem FriendlyLobbyItem::Of(const Classes::LobbyDisplayInformation& lobby, const Services& services)
{
    return {.lobby = lobby,
            .ageRange = Admission::AgeLabel(Admission::OwnAgeGroup(services), lobby.AgeFilter),
            .minLevel = LevelLabel(services.player.u().Level.Level, lobby.MinLevelRequired),
            .isLocked = !lobby.LobbyPassword.isEmpty()};
}
