#pragma once

#include <functional>
#include <map>
#include <memory>

namespace Detail {

struct CancelState
{
    bool isCancelled = false;
    unsigned nextId = 0;
    std::map<unsigned, std::function<void()>> callbacks;
};

} // namespace Detail

/// Keeps a CancelToken::OnCancel callback registered.
using CancelSubscription = std::shared_ptr<void>;

/// Asks a flow to stop early. Only the waits that are given the token see it; the flow then goes on to its end step.
/// A default-made token is never cancelled.
class CancelToken
{
public:
    CancelToken() = default;

    bool IsCancelled() const { return m_state && m_state->isCancelled; }

    /// `callback` is called at the cancel, if that is still to come and the subscription is still held.
    [[nodiscard]] CancelSubscription OnCancel(std::function<void()> callback) const;

private:
    friend class CancelSource;

    std::shared_ptr<Detail::CancelState> m_state;
};

class CancelSource
{
public:
    CancelToken Token() const;
    bool IsCancelled() const { return m_state->isCancelled; }

    /// Flows that wait on the token run on before this returns.
    void Cancel();

    /// Cancels the tokens given out so far and returns a fresh one.
    CancelToken Renew();

private:
    std::shared_ptr<Detail::CancelState> m_state = std::make_shared<Detail::CancelState>();
};
