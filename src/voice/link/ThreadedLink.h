#pragma once

#include "voice/link/VoiceLink.h"

#include <QThread>

#include <memory>

namespace Voice {

class AudioDevice;
class LinkWorker;

/// The real link. Network and sound run on a thread of their own, so a slow frame does not break speech;
/// calls and signals stay on the thread that made the link.
class ThreadedLink final : public VoiceLink
{
    Q_OBJECT

public:
    explicit ThreadedLink(AudioDevice& device);
    ~ThreadedLink() override;

    void Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret) override;
    void Close() override;
    void Send(const Packet& packet) override;
    void LeaveRoom() override;
    void SetMutes(const Mutes& mutes) override;

private:
    template <typename Function>
    void Post(Function function);
    template <typename... Args>
    void Forward(void (VoiceLink::*signal)(Args...));

    AudioDevice& m_device;
    Mutes m_mutes;
    QThread m_thread;
    /// One for each connection, so that what an old one still has to say reaches nobody.
    LinkWorker* m_worker = nullptr;
    quint64 m_epoch = 0;
};

} // namespace Voice
