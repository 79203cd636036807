#pragma once

#include "platform/Platform.h"
#include "table/TableProfile.h"
#include "wire/Enums.h"
#include "wire/records/Roles.h"
#include "wire/records/Table.h"

#include <QObject>
#include <QtQmlIntegration>

/// The facts of the running game that are not tied to a seat.
class GameState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QString spectatorText READ SpectatorText NOTIFY spectatorTextChanged)
    Q_PROPERTY(bool topRightPanel READ TopRightPanel NOTIFY topRightPanelChanged)
    /// The top-right corner came in at once rather than by a fade.
    Q_PROPERTY(bool topRightAtOnce READ TopRightAtOnce NOTIFY topRightAtOnceChanged)
    Q_PROPERTY(bool micMuted READ IsMicMuted NOTIFY micMutedChanged)
    /// The device has no microphone, or no speaker: nothing is sent, or heard.
    Q_PROPERTY(bool micMissing READ IsMicMissing NOTIFY micMutedChanged)
    Q_PROPERTY(bool speakerMissing READ IsSpeakerMissing NOTIFY micMutedChanged)

public:
    QString GameId;
    int DayNumber = 0;
    QList<Classes::Roles> Roles;
    QList<Classes::LastCards> LastCards;
    /// Unknown to those who rejoin or watch.
    std::optional<Enums::LobbyType> lobbyType;
    /// Whether this client sits in a referee's place.
    bool isReferee = false;
    bool isSpectator = false;
    /// The latest state of the referees' orders.
    Classes::GameReferee GameRefereeData;
    /// A challenge was accepted during the running talk turn.
    bool nextTalkIsChallenge = false;
    /// The latest death report in the scenario's own form, as its death-report panel shows it.
    QVariant deathReport;

    /// The entry of `Roles` with this English name, or null.
    const Classes::Roles* FindRole(const QString& nameEn) const;
    /// Each role once, in the order of its first appearance.
    QList<Classes::Roles> DistinctRoles() const;

    /// The spectator counter, as the server words it.
    const QString& SpectatorText() const { return m_spectatorText; }
    void SetSpectator(const QString& text);

    /// Whether the corner with the spectator counter and the exit button is shown.
    bool TopRightPanel() const { return m_topRightPanel; }
    bool TopRightAtOnce() const { return m_topRightAtOnce; }
    void ShowTopRightPanel(bool atOnce = false);

    /// The player is leaving or the game is over: see TableContext::ClearControls.
    bool AreControlsCleared() const { return m_areControlsCleared; }
    void MarkControlsCleared();

    bool IsMicMuted() const { return m_isMicMuted; }
    void ChangeMicStateIcon(bool isMuted);
    bool IsMicMissing() const { return !m_sound.microphone; }
    bool IsSpeakerMissing() const { return !m_sound.speaker; }
    void SetSoundDevices(const SoundDevices& sound);

signals:
    /// Everybody is seated and the facts above are known.
    void joined(JoinKind kind);
    void spectatorTextChanged();
    void topRightPanelChanged();
    /// Before the change that it paces.
    void topRightAtOnceChanged();
    void controlsCleared();
    void micMutedChanged();

private:
    QString m_spectatorText;
    bool m_topRightPanel = false;
    bool m_topRightAtOnce = false;
    bool m_areControlsCleared = false;
    bool m_isMicMuted = true;
    SoundDevices m_sound;
};
