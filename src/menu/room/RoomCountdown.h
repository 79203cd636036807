#pragma once

#include "core/Scope.h"

#include <QtQmlIntegration/qqmlintegration.h>

struct Services;

/// Five down to zero before a game, and then the loading cover until the server starts it.
class RoomCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool counting READ IsCounting NOTIFY changed)
    Q_PROPERTY(int number READ Number NOTIFY changed)
    /// Each number grows for half a second while this holds, then fades, and is gone before the next.
    Q_PROPERTY(bool numberShown READ IsNumberShown NOTIFY changed)

public:
    RoomCountdown(Services& services, QObject* parent);

    void StartCountDown();
    /// Also takes the cover down, if the count has put it up.
    void Stop();

    /// From the start until Stop, the time behind the cover included.
    bool IsCounting() const { return m_isCounting; }
    int Number() const { return m_number; }
    bool IsNumberShown() const { return m_numberShown; }

signals:
    void changed();

private:
    Task<> Count();

    Services& m_services;
    bool m_isCounting = false;
    int m_number = 0;
    bool m_numberShown = false;
    Scope m_scope;
};
