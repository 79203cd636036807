#pragma once

#include "core/Markup.h"
#include "wire/records/Rooms.h"

struct Services;

/// What the card of a friendly lobby shows. A rule that the lobby does not have is an empty text.
struct FriendlyLobbyItem
{
    Q_GADGET
    Q_PROPERTY(Classes::LobbyDisplayInformation lobby MEMBER lobby CONSTANT)
    Q_PROPERTY(Markup ageRange MEMBER ageRange CONSTANT)
    Q_PROPERTY(Markup minLevel MEMBER minLevel CONSTANT)
    Q_PROPERTY(bool locked MEMBER isLocked CONSTANT)

public:
    static FriendlyLobbyItem Of(const Classes::LobbyDisplayInformation& lobby, const Services& services);
    bool operator==(const FriendlyLobbyItem&) const = default;

    Classes::LobbyDisplayInformation lobby;
    Markup ageRange;
    Markup minLevel;
    bool isLocked = false;
};
