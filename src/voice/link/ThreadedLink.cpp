/*
 * Runs a LinkWorker on a thread of its own and makes it look like a plain VoiceLink. Calls travel
 * to the worker as queued functions, in the order they were made, and its signals travel back to
 * the link's thread. Open and Close replace the worker, while the thread and the last mutes stay.
 */
#include "voice/link/ThreadedLink.h"

#include "voice/link/LinkWorker.h"

namespace Voice {

template <typename Function>
void ThreadedLink::Post(Function function)
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, function] { function(*worker); });
}

template <typename... Args>
void ThreadedLink::Forward(void (VoiceLink::*signal)(Args...))
{
    // The epoch is copied when connecting and compared on delivery. A signal queued under epoch 0
    // that arrives after Close has raised the count to 1 is dropped.
    connect(m_worker, signal, this, [this, signal, epoch = m_epoch](Args... args) {
        if (epoch == m_epoch)
            emit(this->*signal)(args...);
    });
}

ThreadedLink::ThreadedLink(AudioDevice& device)
    : m_device(device)
{
    m_thread.setObjectName(QStringLiteral("voice"));
}

ThreadedLink::~ThreadedLink()
{
    Close();
    m_thread.quit();
    m_thread.wait();
}

void ThreadedLink::Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret)
{
    Close();
    m_thread.start(QThread::TimeCriticalPriority);
    m_worker = new LinkWorker(m_device);
    m_worker->moveToThread(&m_thread);
    Forward(&VoiceLink::received);
    Forward(&VoiceLink::closed);
    Forward(&VoiceLink::speakingChanged);
    Forward(&VoiceLink::qualityChanged);
    // A new worker has not been told the mutes, so the kept ones are queued ahead of its Open.
    SetMutes(m_mutes);
    Post([host, port, token, secret](LinkWorker& worker) { worker.Open(host, port, token, secret); });
}

void ThreadedLink::Close()
{
    if (!m_worker)
        return;
    // Deletion may come late, and the next worker needs the device before that.
    Post([](LinkWorker& worker) { worker.Close(); });
    // With the pointer cleared, Post does nothing until the next Open.
    std::exchange(m_worker, nullptr)->deleteLater();
    ++m_epoch;
}

void ThreadedLink::Send(const Packet& packet)
{
    Post([packet](LinkWorker& worker) { worker.Send(packet); });
}

void ThreadedLink::LeaveRoom()
{
    Post([](LinkWorker& worker) { worker.LeaveRoom(); });
}

void ThreadedLink::SetMutes(const Mutes& mutes)
{
    m_mutes = mutes;
    Post([mutes](LinkWorker& worker) { worker.SetMutes(mutes); });
}

} // namespace Voice
