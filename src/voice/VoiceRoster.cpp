/*
 * Keeps who is in the channel and announces only real changes. The public methods that change
 * something edit the raw state and then call Publish, which works out the mutes and the audible
 * speakers anew and emits the differences. Removing an unknown name therefore emits nothing. The
 * microphone and speaker mutes live outside the items and survive Clear.
 */
#include "voice/VoiceRoster.h"

namespace Voice {

void VoiceRoster::Add(const QString& playerName, bool isSelf)
{
    // Replaces an item of the same name, so someone who enters again starts listed, unmuted and
    // silent.
    m_items.insert(playerName, {.isSelf = isSelf});
    Publish();
}

void VoiceRoster::Remove(const QString& playerName)
{
    m_items.remove(playerName);
    Publish();
}

void VoiceRoster::Clear()
{
    m_items.clear();
    Publish();
}

void VoiceRoster::Unlist(const QString& playerName)
{
    if (const auto item = m_items.find(playerName); item != m_items.end())
        item->isListed = false;
    Publish();
}

bool VoiceRoster::HasSelf() const
{
    return std::ranges::any_of(m_items, [](const RosterItem& item) { return item.isSelf && item.isListed; });
}

void VoiceRoster::SetSpeaking(const QString& playerName, bool speaking)
{
    if (const auto item = m_items.find(playerName); item != m_items.end())
        item->isSpeaking = speaking;
    Publish();
}

void VoiceRoster::MuteMicrophone(bool muted)
{
    m_isMicMuted = muted;
    Publish();
}

void VoiceRoster::MuteSpeaker(bool muted)
{
    m_isSpeakerMuted = muted;
    Publish();
}

void VoiceRoster::Mute(const QString& playerName, bool muted)
{
    if (const auto item = m_items.find(playerName); item != m_items.end() && item->isListed)
        Mute(*item, muted);
    Publish();
}

void VoiceRoster::MuteAll(bool muted)
{
    for (RosterItem& item : m_items)
        Mute(item, muted);
    Publish();
}

// The player's own item never has `isMuted` set, so their tag stays out of the muted participants.
void VoiceRoster::Mute(RosterItem& item, bool muted)
{
    (item.isSelf ? m_isMicMuted : item.isMuted) = muted;
}

void VoiceRoster::Publish()
{
    Mutes mutes{.microphone = m_isMicMuted, .speaker = m_isSpeakerMuted};
    QSet<QString> speakers;
    for (const auto& [name, item] : std::as_const(m_items).asKeyValueRange()) {
        // Unlisted participants count here too, so their mute outlasts Unlist.
        if (item.isMuted)
            mutes.participants.insert(name);
        if (item.isSpeaking && item.isListed && !(item.isSelf ? m_isMicMuted : item.isMuted))
            speakers.insert(name);
    }

    // Stored before the first signal, so a slot that asks for the mutes or speakers gets the new
    // ones.
    const Mutes oldMutes = std::exchange(m_mutes, mutes);
    const QSet<QString> oldSpeakers = std::exchange(m_speakers, speakers);
    if (mutes != oldMutes)
        emit mutesChanged();
    if (mutes.microphone != oldMutes.microphone)
        emit micMutedChanged(mutes.microphone);
    // With A and B speaking before and B and C now, A is reported silent, C speaking, and B not at
    // all.
    for (const QString& name : (oldSpeakers - speakers) + (speakers - oldSpeakers))
        emit speakingChanged(name, IsSpeaking(name));
}

} // namespace Voice
