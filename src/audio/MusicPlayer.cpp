/*
 * Plays a playlist as one endless flow held in the scope, awaiting each track before the next.
 * Each way of stopping clears that flow before it touches the voice; otherwise the end of the
 * track would start another.
 */
#include "audio/MusicPlayer.h"

#include "audio/ClipLibrary.h"
#include "audio/synth/Music.h"
#include "core/Literals.h"
#include "core/Random.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMusic, "vuskhold.audio.music")

/// From silence to full volume; a lower volume is reached sooner.
constexpr auto kFadeIn = 4000ms;

} // namespace

MusicPlayer::MusicPlayer(Mixer& mixer, ClipLibrary& clips, Random& random)
    : m_mixer(mixer)
    , m_clips(clips)
    , m_random(random)
{
}

void MusicPlayer::InitializeMusicPlayer(const QStringList& soundAddresses)
{
    TerminateMusicPlayer();
    const QStringList addresses = soundAddresses.filter(u"Sounds/Music/"_s);
    m_scope.Start(PlaybackSystem(addresses.isEmpty() ? MusicAddresses() : addresses));
}

Task<> MusicPlayer::PlaybackSystem(QStringList addresses)
{
    // Ends after a pass in which no track loaded, since such a pass never waits and would repeat
    // without pause.
    for (bool playedAny = true; playedAny;) {
        playedAny = false;
        m_random.Shuffle(addresses);
        for (const QString& address : std::as_const(addresses)) {
            // Starts silent for the fade below; a null track gives voice 0.
            m_voice = m_mixer.Play(Mixer::Channel::Music, m_clips.Track(address), {.loop = false, .level = 0});
            if (!m_voice) {
                qCWarning(lcMusic).noquote() << "Failed to load track:" << address;
                continue;
            }
            playedAny = true;
            // At volume 0.5 the fade takes 2000 ms, so loudness rises at the same rate whatever
            // the volume.
            m_mixer.Fade(
                m_voice, 1,
                std::chrono::round<std::chrono::milliseconds>(kFadeIn * m_mixer.Volume(Mixer::Channel::Music)));
            co_await m_mixer.Finished(m_voice);
        }
    }
}

Task<> MusicPlayer::StopMusic(std::chrono::milliseconds duration)
{
    m_scope.Clear();
    co_await m_mixer.FadeOut(m_voice, duration);
}

void MusicPlayer::FadeOut(std::chrono::milliseconds duration)
{
    m_scope.Clear();
    m_scope.Start(m_mixer.FadeOut(m_voice, duration));
}

void MusicPlayer::TerminateMusicPlayer()
{
    m_scope.Clear();
    // Harmless when nothing plays, as the mixer ignores unknown voices.
    m_mixer.Stop(m_voice);
}
