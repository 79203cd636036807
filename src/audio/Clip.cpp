/*
 * Makes a clip's samples once on the global thread pool and publishes them through an atomic flag.
 */
#include "audio/Clip.h"

#include <QThreadPool>

Clip::Clip(QString name, std::chrono::milliseconds duration, std::function<Samples()> produce)
    : m_name(std::move(name))
    , m_duration(duration)
    , m_produce(std::move(produce))
{
}

void Clip::Prepare()
{
    if (m_started.test_and_set())
        return;
    QThreadPool::globalInstance()->start([self = shared_from_this()] {
        self->m_samples = self->m_produce();
        // Set after the samples are stored, so a reader that sees true finds them complete.
        self->m_ready = true;
    });
}

const Samples* Clip::Ready() const
{
    return m_ready ? &m_samples : nullptr;
}
