#pragma once

#include "menu/treasures/TreasureSlots.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Reply.h"

#include <QVariantList>

class ClaimableRewards;
class Purchase;
class StatusBar;
class UIController;

/// The treasure shelf: the player's spaces by level, each chest's timer, opening at once with gems or a key,
/// collecting, and buying a locked space. What a space shows and offers follows from its record and the clock;
/// every tap is one "TreasureWork" request, and the answer's account redraws the shelf.
class PanelTreasure : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// Each {space, state, chest, name, status, timer (markup), boost, animation, button {text, price, currency,
    /// look}}: see Slot().
    Q_PROPERTY(QVariantList slots READ Slots NOTIFY changed)
    Q_PROPERTY(int goldenKeys READ GoldenKeys NOTIFY changed)
    Q_PROPERTY(int silverKeys READ SilverKeys NOTIFY changed)
    Q_PROPERTY(int bronzeKeys READ BronzeKeys NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)
    /// The hammer over a breaking lock: on its way down, and the blows struck so far.
    Q_PROPERTY(bool hammerDown READ IsHammerDown NOTIFY changed)
    Q_PROPERTY(int strikes READ Strikes NOTIFY changed)

public:
    /// The request's action words, in the order of the answers' kinds.
    enum class Work { TimerStart, QuickOpen, RewardsCollect, SpaceUnlock };
    static constexpr auto kOpening = std::chrono::milliseconds(1500);
    /// A breaking lock rests a second, then takes three blows, each swung down over a second and lifted over
    /// the next.
    static constexpr int kHammerCycleSeconds = 7;

    PanelTreasure(UIController& hub, Purchase& purchase, ClaimableRewards& rewards);
    ~PanelTreasure() override;

    void OpenPanel();
    /// Does what the space's button offers now.
    Q_INVOKABLE void Tap(int space);

    QVariantList Slots() const;
    StatusBar* Status() const;
    int GoldenKeys() const;
    int SilverKeys() const;
    int BronzeKeys() const;
    bool IsBusy() const { return m_request.IsPending() || m_collecting.has_value(); }
    bool IsHammerDown() const { return m_hammerDown; }
    int Strikes() const { return m_strikes; }

signals:
    void changed();

private:
    QVariantMap Slot(const Classes::TreasuresSpace& space, const QDateTime& now) const;
    QVariantMap Button(const Classes::TreasuresSpace& space, TreasureSlots::State state, const QDateTime& now) const;
    /// The space's work, paid for in `gems` when more than 0.
    void Send(Work work, int space, int gems = 0);
    Task<> Tick();
    void OnAnswer(const QString& kind, const Classes::CallBackResult& result);
    Task<> Collect(Classes::TreasuresSpace chest, QList<Classes::OverallRewards> rewards);

    UIController& m_hub;
    Services& m_services;
    Purchase& m_purchase;
    ClaimableRewards& m_rewards;
    PendingRequest m_request;
    /// The chest being opened on screen, as it was before the server emptied its space.
    std::optional<Classes::TreasuresSpace> m_collecting;
    bool m_opened = false;
    /// Seconds into the hammer's cycle; -1 while no lock breaks.
    int m_hammerSecond = -1;
    bool m_hammerDown = false;
    int m_strikes = 0;
    Scope m_flows;
};
