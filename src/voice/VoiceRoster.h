#pragma once

#include "voice/Mutes.h"

#include <QMap>
#include <QObject>

namespace Voice {

/// Who is in the channel, who is talking, and who is muted.
class VoiceRoster : public QObject
{
    Q_OBJECT

public:
    void Add(const QString& playerName, bool isSelf);
    void Remove(const QString& playerName);
    void Clear();
    /// Takes a participant off the roster who may still be in the channel: only `MuteAll` still reaches them.
    void Unlist(const QString& playerName);
    bool HasSelf() const;

    void SetSpeaking(const QString& playerName, bool speaking);
    bool IsSpeaking(const QString& playerName) const { return m_speakers.contains(playerName); }

    const Mutes& CurrentMutes() const { return m_mutes; }
    void MuteMicrophone(bool muted);
    void MuteSpeaker(bool muted);
    /// Muting oneself means the microphone.
    void Mute(const QString& playerName, bool muted);
    void MuteAll(bool muted);

signals:
    void mutesChanged();
    void micMutedChanged(bool muted);
    void speakingChanged(const QString& playerName, bool speaking);

private:
    struct RosterItem
    {
        bool isSelf = false;
        bool isListed = true;
        bool isMuted = false;
        bool isSpeaking = false;
    };

    void Mute(RosterItem& item, bool muted);
    void Publish();

    QMap<QString, RosterItem> m_items;
    bool m_isMicMuted = true;
    bool m_isSpeakerMuted = true;

    // As last published.
    Mutes m_mutes;
    QSet<QString> m_speakers;
};

} // namespace Voice
