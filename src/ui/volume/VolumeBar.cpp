/*
 * Keeps one channel's level in whole steps: Change applies it at once and marks it unstored, and
 * Store, which the destructor also calls, writes it only if marked.
 */
#include "ui/volume/VolumeBar.h"

#include "audio/Volumes.h"

#include <QtMath>

VolumeBar::VolumeBar(Volumes& volumes, Mixer::Channel channel, QObject* parent)
    : QObject(parent)
    , m_volumes(volumes)
    , m_channel(channel)
    , m_value(qCeil(volumes.StoredLevel(channel)))
{
}

VolumeBar::~VolumeBar()
{
    Store();
}

void VolumeBar::Change(double level)
{
    // Rounds up before limiting, so 3.2 becomes 4.
    m_value = std::clamp(qCeil(level), 0, Maximum());
    m_isUnstored = true;
    m_volumes.Apply(m_channel, m_value);
    emit changed();
}

void VolumeBar::Store()
{
    if (std::exchange(m_isUnstored, false))
        m_volumes.Store(m_channel, m_value);
}

int VolumeBar::Maximum() const
{
    return Volumes::MaxLevel(m_channel);
}

QColor VolumeBar::Color() const
{
    return m_value <= 0 ? 0x76617D : m_value <= 10 ? 0xFAB037 : 0xFF6A00;
}
