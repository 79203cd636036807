#pragma once

#include "ui/layers/PopupManager.h"

#include <array>

struct Services;

/// The device's own settings: four volumes, reminders, vibration, the 3D scenes' quality and the frame rate. A
/// change is heard or seen at once; the volumes are stored when the popup closes, the rest at each change.
class SystemSettings : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings")
    /// Slider steps by channel: effects, champions, announcer (to 12), music.
    Q_PROPERTY(QList<int> levels READ Levels NOTIFY changed)
    Q_PROPERTY(bool notifications READ Notifications NOTIFY changed)
    Q_PROPERTY(bool vibration READ Vibration NOTIFY changed)
    /// Of the offered ones, in order.
    Q_PROPERTY(int qualityIndex READ QualityIndex NOTIFY changed)
    Q_PROPERTY(int frameRateIndex READ FrameRateIndex NOTIFY changed)
    Q_PROPERTY(QStringList frameRateTitles READ FrameRateTitles CONSTANT)

public:
    explicit SystemSettings(Services& services, QObject* parent = nullptr);
    ~SystemSettings() override;

    void OpenPanel();

    /// A slider moved; `channel` is a `Mixer::Channel`.
    Q_INVOKABLE void Move(int channel, double level);
    Q_INVOKABLE void SetNotifications(bool on);
    Q_INVOKABLE void SetVibration(bool on);
    void PickQuality(int quality);
    void PickFrameRate(int frameRate);
    Q_INVOKABLE void PickQualityAt(int index);
    Q_INVOKABLE void PickFrameRateAt(int index);

    QList<int> Levels() const { return {m_levels.begin(), m_levels.end()}; }
    bool Notifications() const;
    bool Vibration() const;
    int Quality() const;
    int FrameRate() const;
    int QualityIndex() const;
    int FrameRateIndex() const;
    static QStringList FrameRateTitles();

signals:
    void changed();

private:
    void ReadStored();
    void StoreVolumes();

    Services& m_services;
    std::array<int, 4> m_levels{};
    bool m_isRead = false;
};
