#pragma once

#include "wire/records/Chat.h"

#include <QDateTime>

#include <chrono>

class Clock;
class CPrefs;

/// The spacing rule of the lobby chat, kept on the device: a send within 5 s of the last one is refused and mutes
/// for longer each time, up to 5 minutes; 20 minutes of calm forgive.
class SpamGate
{
public:
    static constexpr std::chrono::milliseconds kSpacing{5000};
    static constexpr std::chrono::minutes kForgiven{20};
    static constexpr int kLongestMute = 300;
    static inline const QString kStoreKey = QStringLiteral("ChatCoolDown");

    SpamGate(Clock& clock, CPrefs& store);

    /// The mute that the `count`th refusal gives, in seconds.
    static int MuteFor(int count);

    /// Takes the stored state, as on opening the room, keeping the later of the two last-message times.
    void Restore();

    bool IsOpen() const { return MuteLeft() <= std::chrono::seconds{0}; }
    /// Whole seconds of mute left; zero when none.
    std::chrono::seconds MuteLeft() const;
    QDateTime MuteEnd() const { return m_muteEnd; }

    /// The spacing rule: false when this send comes too soon, and then the mute has begun and is stored.
    bool Check();
    /// A send went out through the player's own path.
    void Sent();

    const Classes::UserChatState& State() const { return m_state; }

private:
    void Reset();
    void Store();
    bool IsForgiven(const QDateTime& now) const;

    Clock& m_clock;
    CPrefs& m_store;
    Classes::UserChatState m_state;
    QDateTime m_last;
    QDateTime m_muteEnd;
};
