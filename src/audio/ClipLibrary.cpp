/*
 * Turns names and addresses into clips, trying a bundle's WAV file before a synthesised score.
 * Effects are cached because they repeat; the other lookups open their file anew on each call.
 */
#include "audio/ClipLibrary.h"

#include "assets/Assets.h"
#include "audio/Wav.h"
#include "audio/synth/Effects.h"
#include "audio/synth/Music.h"
#include "core/Literals.h"

#include <QJsonDocument>
#include <QVariant>

namespace {

ClipPtr Synthesised(const QString& name, const Score& score)
{
    // The score is captured by copy, since the samples may be made long after the caller's
    // reference is gone.
    return std::make_shared<Clip>(name, score.Duration(), [score] { return Synthesise(score); });
}

} // namespace

ClipLibrary::ClipLibrary(const BundleStore& bundles)
    : m_assets(bundles)
{
}

ClipPtr ClipLibrary::Effect(const QString& name)
{
    // Keyed by the file as well, since a bundle may arrive after the first click.
    const QString file = m_assets.File(u"Sounds/Effects/"_s + name);
    // A reference into the cache, so the assignments below fill the entry. An unknown name leaves
    // null there and is tried again next time.
    ClipPtr& clip = m_effects[{name, file}];
    if (!clip)
        clip = OpenWav(file, name);
    if (!clip && EffectScores().contains(name))
        clip = Synthesised(name, EffectScores().value(name));
    return clip;
}

ClipPtr ClipLibrary::Announcement(const QString& key) const
{
    const ClipPtr recording = Recording(key);
    return recording ? recording : Synthesised(key, AnnouncerCue(key));
}

ClipPtr ClipLibrary::Track(const QString& address) const
{
    if (ClipPtr recording = Recording(address))
        return recording;
    const std::optional<Score> score = MusicScore(address);
    return score ? Synthesised(address, *score) : nullptr;
}

ClipPtr ClipLibrary::Recording(const QString& address) const
{
    return OpenWav(m_assets.File(address), address);
}

QStringList ClipLibrary::AnnouncerKeys() const
{
    // Data that does not parse as JSON gives an empty list.
    return QJsonDocument::fromJson(m_assets.Data(u"Announcer/Data"_s)).toVariant().toStringList();
}
