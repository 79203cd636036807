/*
 * Tracks one wait at a time. The begin methods lead to `Start`, which arms the time limit, and the
 * answers, the closed connection, the timer and `End` all lead to `Finish`, which releases
 * everything.
 */
#include "ui/feedback/PendingRequest.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/Services.h"
#include "ui/feedback/WaitingController.h"

PendingRequest::PendingRequest(Services& services, const QStringList& answers, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&services.connection, &Authorization::closed, this, [this] { Finish(false); });
    for (const QString& answer : answers)
        services.router.After(answer, *this, [this](const auto&) { Finish(true); });
}

void PendingRequest::Begin(const QString& message, std::chrono::seconds patience)
{
    m_overlay = m_services.waiting.Hold(message);
    Start(patience);
}

void PendingRequest::Begin()
{
    Begin(u"لطفا منتظر بمانید"_s);
}

void PendingRequest::BeginQuietly()
{
    m_overlay.reset();
    Start(kPatience);
}

void PendingRequest::End()
{
    Finish(true);
}

void PendingRequest::Start(std::chrono::seconds patience)
{
    // Beginning again during a wait restarts the time limit without a second `pendingChanged`.
    m_timer.Clear();
    m_services.clock.After(m_timer, patience, [this] { Finish(false); });
    if (!std::exchange(m_pending, true))
        emit pendingChanged();
}

void PendingRequest::Finish(bool answered)
{
    m_timer.Clear();
    m_overlay.reset();
    // Answers can arrive when nothing is pending, and then no signal is sent. The flag falls
    // before the signals, so handlers already see the wait as over.
    if (!std::exchange(m_pending, false))
        return;
    emit pendingChanged();
    if (!answered)
        emit abandoned();
}
