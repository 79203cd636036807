#pragma once

#include "core/Markup.h"
#include "core/Task.h"
#include "menu/chat/SpamGate.h"
#include "ui/kit/Deadline.h"

#include <QObject>

#include <chrono>

struct Services;

/// Whether the player may send to the lobby chat now, text or sticker: shut while the spacing rule's mute counts
/// down, while a ban from the server lasts, and while staff are asked whether they speak as staff.
class ChatGate : public QObject
{
    Q_OBJECT

public:
    /// How long a ban's countdown keeps counting; a longer ban still ends when the schedule says so.
    static constexpr std::chrono::hours kLongestCountdown{12};

    explicit ChatGate(Services& services, QObject* parent = nullptr);

    /// As the drawer opens: the stored state is taken, and a mute that has not ended counts on.
    void Restore();

    bool IsOpen() const { return !IsBanned() && !IsMuted() && !m_asking; }
    bool IsMuted() const { return m_mute.IsRunning() && m_mute.SecondsLeft() > 0; }
    int MuteLeft() const { return IsMuted() ? m_mute.SecondsLeft() : 0; }
    bool IsBanned() const { return m_banned; }
    /// The ban's time left, told from its own end.
    Markup BanLeft() const { return m_banLeft; }

    /// The spacing rule: false when this send comes too soon, and then the mute counts down.
    bool Space();
    /// A send went out through the player's own path.
    void Sent() { m_spacing.Sent(); }
    /// Staff in staff mode speak as staff: asked first, and apart from the spacing rule.
    bool IsStaff() const;
    /// Asks staff whether to send; the gate stays shut until they answer.
    Task<bool> AskStaff(QString title, QString button);

    /// The account's latest unfinished ban, if any, shuts the gate; true when one did.
    bool Ban();
    void Lift();

    const SpamGate& Spacing() const { return m_spacing; }

signals:
    void changed();

private:
    void CountBan();

    Services& m_services;
    SpamGate m_spacing;
    Deadline m_mute;
    Deadline m_ban;
    QDateTime m_banEnd;
    Markup m_banLeft;
    bool m_banned = false;
    bool m_asking = false;
};
