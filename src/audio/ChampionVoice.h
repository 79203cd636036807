#pragma once

#include <QString>

class ClipLibrary;
class Mixer;

/// The champions' voice lines: one at a time. A line without a recording plays nothing.
class ChampionVoice
{
public:
    ChampionVoice(Mixer& mixer, ClipLibrary& clips);

    /// Plays `<champName>/Voice/<voiceName>`, or the address `voiceName` when `fullname` is set.
    void PlayChampionVoice(const QString& champName, const QString& voiceName, bool fullname);

private:
    Mixer& m_mixer;
    ClipLibrary& m_clips;
};
