#pragma once

#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

struct Services;

namespace Classes {
struct Punish;
struct TurnTimeData;
} // namespace Classes

/// The popup that counts down: the ready check of a found match, or the penalty for having missed one.
class QueueReadyCtr : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(bool penalty READ IsPenalty NOTIFY changed)
    Q_PROPERTY(Markup info READ Info NOTIFY changed)
    Q_PROPERTY(bool confirmed READ IsConfirmed NOTIFY changed)
    Q_PROPERTY(int readyPlayers READ RequiredPlayer NOTIFY changed)
    Q_PROPERTY(int maxPlayers READ MaxPlayer NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY ticked)
    Q_PROPERTY(qreal shareLeft READ ShareLeft NOTIFY ticked)

public:
    QueueReadyCtr(Services& services, QObject* parent);

    /// Each replaces the countdown that is running.
    void SetupReadyCheck(const QString& matchId, const Classes::TurnTimeData& timeData, int maxCapacity);
    void SetupPunish(const Classes::Punish& punish);
    /// How many have confirmed. Reports can overtake each other, so the number never falls.
    void SetRequiredPlayer(int count);
    void ClosePanel() { Dismiss(true); }

    Q_INVOKABLE void Confirm();
    /// A ready check cannot be waved away: missing it is punished.
    void OnBackPress() override;

    bool IsPenalty() const { return m_isPenalty; }
    Markup Info() const;
    bool IsConfirmed() const { return m_isConfirmed; }
    /// A ready check was put to the player and has neither been confirmed nor closed by an answer.
    bool IsUnanswered() const { return !m_matchId.isEmpty() && !m_isPenalty && !m_isConfirmed; }
    int RequiredPlayer() const { return m_requiredPlayer; }
    int MaxPlayer() const { return m_maxPlayer; }
    int SecondsLeft() const { return int(m_left.count() / 1000); }
    qreal ShareLeft() const;

signals:
    void changed();
    void ticked();
    /// The penalty has run out under the player's eyes, and the popup has gone.
    void penaltyServed();

protected:
    void Dismiss(bool silence) override;

private:
    Task<> RunReadyCheck(std::chrono::milliseconds duration);
    Task<> RunPenalty(std::chrono::milliseconds duration);
    Task<> CountDown(std::chrono::milliseconds duration);
    Task<> UntilClosed();

    Services& m_services;
    QString m_matchId;
    bool m_isPenalty = false;
    bool m_isConfirmed = false;
    int m_requiredPlayer = 0;
    int m_maxPlayer = 0;
    std::chrono::milliseconds m_duration{0};
    std::chrono::milliseconds m_left{0};
    Scope m_countdown;
};
