/*
 * Refuses chat sends that follow one another too closely and keeps the growing mute in the
 * device's store. Restore loads the state, Check judges a send before it leaves, and Sent records
 * its time, which the next Check measures from. A refused send leaves that time as it was.
 */
#include "menu/chat/SpamGate.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"
#include "wire/WireError.h"

#include <cmath>

using namespace std::chrono;

namespace {

QString Write(const QDateTime& time)
{
    // Milliseconds matter to the 5 s rule, so the device keeps the full ISO form.
    return time.isValid() ? time.toString(Qt::ISODateWithMs) : QString();
}

} // namespace

SpamGate::SpamGate(Clock& clock, CPrefs& store)
    : m_clock(clock)
    , m_store(store)
{
}

int SpamGate::MuteFor(int count)
{
    // The cap is applied while the value is still a float, so a huge count cannot overflow the
    // int. The fraction is dropped: counts 1, 2 and 10 give 7, 11 and 288 seconds, and 11 onwards
    // gives 300.
    return int(std::min(5.f * std::pow(1.5f, float(count)), float(kLongestMute)));
}

void SpamGate::Restore()
{
    const QString stored = m_store.Get(kStoreKey);
    if (stored.isEmpty())
        return;
    try {
        m_state = Utility::DeserializeObject<Classes::UserChatState>(stored, true);
    } catch (const WireError&) {
        return;
    }
    const QDateTime last = Dates::Parse(m_state.LastMessageTime);
    // Sent changes memory only, so the stored time can be older than m_last; taking it regardless
    // would lose the latest send.
    if (last.isValid() && (!m_last.isValid() || last > m_last))
        m_last = last;
    m_state.LastMessageTime = Write(m_last);
    m_muteEnd = Dates::Parse(m_state.EndMuteTime);
    if (!m_state.EndMuteTime.isEmpty() && IsForgiven(m_clock.Now()))
        Reset();
}

seconds SpamGate::MuteLeft() const
{
    if (!m_muteEnd.isValid())
        return seconds{0};
    // Cuts to whole seconds: with 900 ms left this gives 0, and IsOpen is already true.
    return std::max(seconds{0}, duration_cast<seconds>(milliseconds(m_clock.Now().msecsTo(m_muteEnd))));
}

bool SpamGate::Check()
{
    if (!m_last.isValid())
        return true;
    const QDateTime now = m_clock.Now();
    if (milliseconds(m_last.msecsTo(now)) < kSpacing) {
        ++m_state.SpamCount;
        m_state.MuteTime = MuteFor(m_state.SpamCount);
        m_muteEnd = now.addSecs(m_state.MuteTime);
        m_state.EndMuteTime = Write(m_muteEnd);
        Store();
        return false;
    }
    if (IsForgiven(now))
        Reset();
    return true;
}

void SpamGate::Sent()
{
    m_last = m_clock.Now();
    m_state.LastMessageTime = Write(m_last);
}

bool SpamGate::IsForgiven(const QDateTime& now) const
{
    return m_state.SpamCount > 0 && m_last.isValid() && milliseconds(m_last.msecsTo(now)) >= kForgiven;
}

void SpamGate::Reset()
{
    m_state.SpamCount = 0;
    m_state.MuteTime = 0;
    m_state.EndMuteTime.clear();
    m_muteEnd = {};
    Store();
}

void SpamGate::Store()
{
    m_store.Set(kStoreKey, Utility::SerializeObject(m_state, true));
}
