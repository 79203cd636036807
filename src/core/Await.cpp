/*
 * Lets coroutines wait for an event, a cancel or a group of tasks. EventWait subscribes to both
 * its event and its token, and whichever comes first resumes the coroutine.
 */
#include "core/Await.h"

#include "core/Scope.h"

namespace Detail {

EventWait::EventWait(Subscribe subscribe, CancelToken token)
    : m_subscribe(std::move(subscribe))
    , m_token(std::move(token))
{
}

void EventWait::Arm()
{
    m_event = m_subscribe([this] { Finish(true); });
    m_cancel = m_token.OnCancel([this] { Finish(false); });
}

void EventWait::Finish(bool happened)
{
    m_happened = happened;
    // Both subscriptions go before resuming, so the other one cannot call Finish again. Resume
    // stays last, since the coroutine may end and destroy this object.
    m_event.reset();
    m_cancel.reset();
    Resume();
}

std::shared_ptr<void> OwnConnection(QMetaObject::Connection connection)
{
    return {nullptr, [connection](void*) { QObject::disconnect(connection); }};
}

} // namespace Detail

Task<> Cancelled(CancelToken token)
{
    Detail::EventWait wait([](Detail::EventWait::Wake) { return nullptr; }, token);
    co_await wait;
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    if (tasks.empty())
        co_return;

    std::exception_ptr failure;
    // Counts every task before any starts; otherwise one that ends at once could report the whole
    // group as finished.
    std::size_t running = tasks.size();
    const Completion<> allEnded;
    Scope branches;
    for (Task<>& task : tasks) {
        branches.Start([&, branch = std::move(task)]() mutable -> Task<> {
            try {
                co_await branch;
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
            if (--running == 0)
                allEnded.Set();
        });
    }

    co_await allEnded.Wait();
    if (failure)
        std::rethrow_exception(failure);
}
