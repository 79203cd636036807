#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

/// Mono samples at `kSampleRate`.
using Samples = std::vector<float>;
inline constexpr int kSampleRate = 44100;

/// A sound whose length is known at once and whose samples are made only when a device needs them.
class Clip : public std::enable_shared_from_this<Clip>
{
public:
    Clip(QString name, std::chrono::milliseconds duration, std::function<Samples()> produce);

    [[nodiscard]] const QString& Name() const { return m_name; }
    [[nodiscard]] std::chrono::milliseconds Duration() const { return m_duration; }

    /// Starts making the samples on a worker thread, once.
    void Prepare();
    /// The samples, or null while they are still being made.
    [[nodiscard]] const Samples* Ready() const;

private:
    const QString m_name;
    const std::chrono::milliseconds m_duration;
    const std::function<Samples()> m_produce;
    Samples m_samples;
    std::atomic_flag m_started;
    std::atomic_bool m_ready = false;
};

using ClipPtr = std::shared_ptr<Clip>;
