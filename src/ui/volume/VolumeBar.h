#pragma once

#include "audio/Mixer.h"

#include <QColor>
#include <QtQmlIntegration/qqmlintegration.h>

class Volumes;

/// One channel's volume slider. A change is heard at once, and stored when the bar goes out of sight.
class VolumeBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)

public:
    VolumeBar(Volumes& volumes, Mixer::Channel channel, QObject* parent = nullptr);
    ~VolumeBar() override;

    Q_INVOKABLE void Change(double level);
    Q_INVOKABLE void Store();

    int Value() const { return m_value; }
    int Maximum() const;
    /// Dull when silent, hot above full volume.
    QColor Color() const;

signals:
    void changed();

private:
    Volumes& m_volumes;
    const Mixer::Channel m_channel;
    int m_value;
    bool m_isUnstored = false;
};
