/*
 * Presents settings that live in different places. Volumes are read at the first opening, held in
 * m_levels while sliders move, and written back on closing or destruction. The two switches go
 * straight to the preferences, and quality and frame rate belong to Graphics. One changed signal
 * serves all the properties that can change, so the signals of Graphics are forwarded to it.
 */
#include "ui/settings/SystemSettings.h"

#include "audio/Audio.h"
#include "core/Literals.h"
#include "core/Preferences.h"
#include "platform/Platform.h"
#include "session/LocalNotifications.h"
#include "ui/Graphics.h"
#include "ui/Services.h"

#include <cmath>

namespace {

using Channel = Mixer::Channel;

const QString kNotificationsKey = u"notification_status"_s;
const QString kVibrationKey = u"vibration_status"_s;
// The channel numbers also index m_levels, and this list's size bounds what Move accepts, so the
// list, the enum and the array must agree.
constexpr std::array kChannels{Channel::Effects, Channel::Champion, Channel::Announcer, Channel::Music};

/// "True" or "False"; anything else is the default, on.
bool ReadSwitch(const Preferences& preferences, const QString& key)
{
    return preferences.GetString(key, u"True"_s) != u"False"_s;
}

QString SwitchText(bool on)
{
    return on ? u"True"_s : u"False"_s;
}

} // namespace

SystemSettings::SystemSettings(Services& services, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"ui/settings/SystemSettingsView.qml"), parent)
    , m_services(services)
{
    connect(this, &Layer::closed, this, &SystemSettings::StoreVolumes);
    connect(&m_services.graphics, &Graphics::qualityChanged, this, &SystemSettings::changed);
    connect(&m_services.graphics, &Graphics::frameRateChanged, this, &SystemSettings::changed);
}

SystemSettings::~SystemSettings()
{
    // Its scene can go with the popup still up, when a game begins or ends or the window closes.
    if (IsShown())
        StoreVolumes();
}

void SystemSettings::OpenPanel()
{
    // Only the first opening reads the store; later ones keep the levels already in m_levels.
    if (!std::exchange(m_isRead, true))
        ReadStored();
    Open();
}

void SystemSettings::ReadStored()
{
    // Rounding up keeps a faint level visible: 0.2 shows as 1, not as silence.
    for (const Channel channel : kChannels)
        m_levels[qToUnderlying(channel)] = int(std::ceil(m_services.audio.volumes.StoredLevel(channel)));
    emit changed();
}

void SystemSettings::Move(int channel, double level)
{
    // The number is checked before it is cast and used as an array index.
    if (channel < 0 || channel >= int(kChannels.size()))
        return;
    const auto which = Channel(channel);
    level = std::clamp<double>(level, 0, Volumes::MaxLevel(which));
    // The exact level is heard, but the rounded one is kept: 3.2 plays as 3.2 and is later stored
    // as 4.
    m_services.audio.volumes.Apply(which, level);
    m_levels[channel] = int(std::ceil(level));
    emit changed();
}

bool SystemSettings::Notifications() const
{
    return ReadSwitch(m_services.preferences, kNotificationsKey);
}

bool SystemSettings::Vibration() const
{
    return ReadSwitch(m_services.preferences, kVibrationKey);
}

void SystemSettings::SetNotifications(bool on)
{
    m_services.sounds.PlaySound(DataSound::ButtonSwitch);
    m_services.preferences.SetString(kNotificationsKey, SwitchText(on));
    if (on)
        m_services.notifications.SetupNotifications();
    else
        m_services.platform.CancelAllNotifications();
    emit changed();
}

void SystemSettings::SetVibration(bool on)
{
    m_services.sounds.PlaySound(DataSound::ButtonSwitch);
    m_services.preferences.SetString(kVibrationKey, SwitchText(on));
    emit changed();
}

int SystemSettings::Quality() const
{
    return m_services.graphics.Quality();
}

int SystemSettings::FrameRate() const
{
    return m_services.graphics.FrameRate();
}

int SystemSettings::QualityIndex() const
{
    // Gives -1 when the current quality is not among those offered.
    return int(Graphics::kQualities.indexOf(Quality()));
}

int SystemSettings::FrameRateIndex() const
{
    return int(Graphics::kFrameRates.indexOf(FrameRate()));
}

QStringList SystemSettings::FrameRateTitles()
{
    QStringList titles;
    // The isolate characters around the number keep its direction apart from the right-to-left
    // text.
    for (const int rate : Graphics::kFrameRates)
        titles.append(u"\u2066%1\u2069 فریم"_s.arg(rate));
    return titles;
}

void SystemSettings::PickQualityAt(int index)
{
    // An index outside the list becomes -1, which is passed on like a picked value.
    PickQuality(Graphics::kQualities.value(index, -1));
}

void SystemSettings::PickFrameRateAt(int index)
{
    PickFrameRate(Graphics::kFrameRates.value(index, -1));
}

void SystemSettings::PickQuality(int quality)
{
    // The click sounds only when Graphics reports success; the view is refreshed by its
    // qualityChanged signal.
    if (m_services.graphics.SetQuality(quality))
        m_services.sounds.PlaySound(DataSound::ButtonClick);
}

void SystemSettings::PickFrameRate(int frameRate)
{
    if (m_services.graphics.SetFrameRate(frameRate))
        m_services.sounds.PlaySound(DataSound::ButtonClick);
}

void SystemSettings::StoreVolumes()
{
    // Until the stored levels are read, m_levels holds zeros, and writing those would silence
    // every channel.
    if (!m_isRead)
        return;
    for (const Channel channel : kChannels)
        m_services.audio.volumes.Store(channel, m_levels[qToUnderlying(channel)]);
}
