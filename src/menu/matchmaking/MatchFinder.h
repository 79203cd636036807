#pragma once

#include "core/Markup.h"
#include "menu/room/Stopwatch.h"
#include "ui/Screen.h"
#include "ui/feedback/PendingRequest.h"

class UIController;

/// The bar on the home screen while the player is queued: how long it has been, and how many are still needed.
class MatchFinder : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(Markup counter READ Counter NOTIFY changed)
    Q_PROPERTY(Stopwatch* waited READ Waited CONSTANT)

public:
    MatchFinder(UIController& hub, QObject* parent);
    ~MatchFinder() override;

    /// The player is queued from now on; the timer and the counter start afresh.
    void SetupQueueView();
    void UpdateCounter(int rqPlayers);
    /// Fades the bar out, after which the player is no longer queued.
    void LeaveQueue();
    /// The server has answered the request to leave, one way or the other.
    void EndLeaveRequest() { m_leaveRequest.End(); }
    /// The room takes the bar's place, although the player still counts as queued.
    void SetCovered(bool covered);

    Q_INVOKABLE void AskToLeave();

    bool IsShown() const { return m_shown && !m_covered; }
    Markup Counter() const;
    Stopwatch* Waited() { return &m_waited; }

signals:
    void changed();

private:
    UIController& m_hub;
    Stopwatch m_waited;
    int m_needed = 0;
    bool m_shown = false;
    bool m_covered = false;
    PendingRequest m_leaveRequest;
    Scope m_fade;
};
