/*
 * Keeps the time of the last code request in the store and, apart from it, a countdown in memory.
 * Remember and Forget touch only the store, CountDown and Stop only the countdown, so the owner
 * has to keep the two in step.
 */
#include "menu/shell/CodeLock.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "wire/CPrefs.h"

namespace {
const QString kLatestOtpSend = u"latestOtpSend"_s;
}

Markup SecondsLeftCaption(const QString& caption, int secondsLeft, const QString& size)
{
    return Markup::FromTags(caption + u"  ("_s) + Markup::StringFont(secondsLeft, Markup::Fonts::PlayGold, {}, size) +
           Markup::FromTags(u")"_s);
}

CodeLock::CodeLock(Clock& clock, CPrefs& store, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_store(store)
{
}

void CodeLock::Remember()
{
    m_store.Set(kLatestOtpSend, Dates::Format(m_clock.Now()));
}

void CodeLock::Forget()
{
    m_store.Delete(kLatestOtpSend);
}

std::optional<std::chrono::milliseconds> CodeLock::SinceLast() const
{
    const QDateTime time = Dates::Parse(m_store.Get(kLatestOtpSend));
    // A missing or unreadable time counts as no request.
    if (!time.isValid())
        return std::nullopt;
    return std::chrono::milliseconds(time.msecsTo(m_clock.Now()));
}

void CodeLock::CountDown(std::chrono::seconds from)
{
    m_countdown.Restart(Count(from));
}

void CodeLock::Stop()
{
    m_countdown.Clear();
    Show(0);
}

Task<> CodeLock::Count(std::chrono::seconds from)
{
    // Each wait aims at a fixed end, so delays do not add up: from 120, the number 119 is due one
    // second after the start. The first number is shown without waiting.
    const auto end = m_clock.Elapsed() + from;
    for (std::chrono::seconds left = from; left >= 0s; --left) {
        if (left != from)
            co_await m_clock.WaitUntil(end - left);
        Show(int(left.count()));
    }
    emit finished();
}

void CodeLock::Show(int secondsLeft)
{
    if (std::exchange(m_secondsLeft, secondsLeft) != secondsLeft)
        emit changed();
}
