#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Preferences;

/// How finely the window draws: the 3D scenes' antialiasing and shadows, and how often a frame may be drawn. Kept
/// in the preferences; a stored value that is not offered reads as the default.
class Graphics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    /// 0 no antialiasing, 1 some, 2 full, 3 full with shadows.
    Q_PROPERTY(int quality READ Quality NOTIFY qualityChanged)
    Q_PROPERTY(int frameRate READ FrameRate NOTIFY frameRateChanged)
    /// Whether the 3D views may multisample. A software rasteriser pays for every sample: fourfold multisampling
    /// doubles its frame, and a smoothing pass after drawing costs as much, so there the views draw without.
    Q_PROPERTY(bool multisampling READ Multisampling NOTIFY multisamplingChanged)

public:
    static constexpr int kDefaultQuality = 2;
    static constexpr int kDefaultFrameRate = 90;
    static const QList<int> kQualities;
    static const QList<int> kFrameRates;

    explicit Graphics(Preferences& preferences, QObject* parent = nullptr);

    int Quality() const { return m_quality; }
    int FrameRate() const { return m_frameRate; }
    bool Multisampling() const { return !m_softwareRasteriser; }
    /// Apply and store; false when `quality` is the current one or not offered, and then nothing is stored.
    bool SetQuality(int quality);
    bool SetFrameRate(int frameRate);
    /// What draws the window, by the name its driver gives (an OpenGL renderer string, for one).
    void NoteRenderer(QByteArrayView name);
    static bool IsSoftwareRasteriser(QByteArrayView name);

signals:
    void qualityChanged();
    void frameRateChanged();
    void multisamplingChanged();

private:
    bool Change(int& field, int value, const QList<int>& offered, const QString& key);

    Preferences& m_preferences;
    int m_quality;
    int m_frameRate;
    bool m_softwareRasteriser = false;
};
