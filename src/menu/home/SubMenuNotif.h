/*
 * Holds one badge's number and signals only when it really changes, so recounting to the same
 * value causes no QML update; the other setters go through Activate.
 */
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The count on a menu button, hidden at zero.
class SubMenuNotif : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the home screen")
    Q_PROPERTY(int count READ Count NOTIFY changed)

public:
    void Activate(int count)
    {
        if (std::exchange(m_value, count) != count)
            emit changed();
    }
    void ActivateAdditive() { Activate(m_value + 1); }
    void DeActive() { Activate(0); }
    int Count() const { return m_value; }

signals:
    void changed();

private:
    int m_value = 0;
};
