#pragma once

#include <QPointer>

#include <functional>

/// Wraps an action that may outlive `owner`, and then does nothing.
inline std::function<void()> Guarded(const QObject* owner, std::function<void()> action)
{
    return [owner = QPointer<const QObject>(owner), action = std::move(action)] {
        if (owner)
            action();
    };
}
