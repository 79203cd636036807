#pragma once

#include "audio/Mixer.h"

class Preferences;

/// The player's volumes, in slider steps: 0 to 10, and up to 12 for the announcer, whose last two
/// steps boost it above full volume. The stored ones are applied on construction.
class Volumes
{
public:
    Volumes(Mixer& mixer, Preferences& preferences);

    [[nodiscard]] static int MaxLevel(Mixer::Channel channel);
    [[nodiscard]] double StoredLevel(Mixer::Channel channel) const;
    /// Makes `level` heard without storing it.
    void Apply(Mixer::Channel channel, double level);
    void Store(Mixer::Channel channel, double level);

    /// Takes the announcer's boost off, for the end of a game.
    void DropAnnouncerBoost();
    /// Goes back to the stored levels.
    void Restore();

private:
    Mixer& m_mixer;
    Preferences& m_preferences;
};
