#pragma once

#include "assets/Assets.h"
#include "audio/Clip.h"

#include <QHash>
#include <QStringList>

/// Finds clips: a bundle's WAV file first, a synthesised one otherwise.
class ClipLibrary
{
public:
    explicit ClipLibrary(const BundleStore& bundles);

    /// The effect of that name (a bundle's "Sounds/Effects/<name>"); null for an unknown one.
    ClipPtr Effect(const QString& name);
    /// The recording of an announcer key, or a soft cue. Never null.
    [[nodiscard]] ClipPtr Announcement(const QString& key) const;
    /// The music track at `address`; null when it cannot be loaded.
    [[nodiscard]] ClipPtr Track(const QString& address) const;
    /// A bundle's recording; null when there is none.
    [[nodiscard]] ClipPtr Recording(const QString& address) const;

    /// The keys listed in the bundle's "Announcer/Data".
    [[nodiscard]] QStringList AnnouncerKeys() const;

private:
    Assets m_assets;
    QHash<std::pair<QString, QString>, ClipPtr> m_effects;
};
