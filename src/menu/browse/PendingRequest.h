#pragma once

#include <QObject>

#include <memory>

class WaitingController;
struct Services;

/// A request that the player waits for behind the busy overlay. A lost connection ends it.
class PendingRequest : public QObject
{
public:
    explicit PendingRequest(Services& services);

    void Begin();
    void End() { m_overlay.reset(); }
    bool IsPending() const { return m_overlay != nullptr; }

private:
    WaitingController& m_waiting;
    std::shared_ptr<void> m_overlay;
};
