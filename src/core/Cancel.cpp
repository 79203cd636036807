/*
 * Tokens and their source share one state, in which a callback waits under a rising id until its
 * subscription ends or a cancel takes it out and runs it.
 */
#include "core/Cancel.h"

#include <utility>

CancelSubscription CancelToken::OnCancel(std::function<void()> callback) const
{
    if (!m_state || m_state->isCancelled)
        return {};

    const unsigned id = m_state->nextId++;
    m_state->callbacks.emplace(id, std::move(callback));
    return {nullptr, [state = m_state, id](void*) { state->callbacks.erase(id); }};
}

CancelToken CancelSource::Token() const
{
    CancelToken token;
    token.m_state = m_state;
    return token;
}

void CancelSource::Cancel()
{
    // A callback may destroy this source, or withdraw the callbacks after it.
    const auto state = m_state;
    state->isCancelled = true;
    while (!state->callbacks.empty())
        state->callbacks.extract(state->callbacks.begin()).mapped()();
}

CancelToken CancelSource::Renew()
{
    CancelSource previous = std::exchange(*this, {});
    // The fresh state is in place before the old callbacks run, so a callback that asks this
    // source for a token gets one that is not cancelled.
    const CancelToken token = Token();
    previous.Cancel();
    return token;
}
