#pragma once

#include "core/Scope.h"
#include "ui/Screen.h"

Q_MOC_INCLUDE("menu/room/RankedMatchRoomController.h")

class RankedMatchRoomController;
class UIController;
struct Services;

/// The bar that stands for the room while the player uses the rest of the menu.
class LobbyMinimizer : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(RankedMatchRoomController* room MEMBER m_room CONSTANT)
    Q_PROPERTY(bool minimized READ IsMinimized NOTIFY changed)

public:
    LobbyMinimizer(UIController& hub, RankedMatchRoomController& room);

    /// The player's own switch to the other view; ignored while a switch is under way.
    Q_INVOKABLE void ChangeLobbyView();
    /// Brings the room's page up over whatever the player has opened: from the bar, by a cross-fade.
    void ShowRoom();
    void HideRoom();

    bool IsMinimized() const { return m_minimized; }

signals:
    void changed();

private:
    void SetMinimized(bool minimized);
    Task<> Restore();

    Services& m_services;
    RankedMatchRoomController* m_room;
    bool m_minimized = false;
    Scope m_switching;
};
