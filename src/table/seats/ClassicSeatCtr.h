#pragma once

#include "table/seats/ClassicPlayerCtr.h"
#include "wire/records/Roles.h"

#include <chrono>

/// One seat of the table, with its light, its speaker icon and its badges. It may be empty.
class ClassicSeatCtr : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(int sofaGroup READ SofaGroup CONSTANT)
    Q_PROPERTY(int sofaNumber READ SofaNumber CONSTANT)
    Q_PROPERTY(int sofaSize READ SofaSize CONSTANT)
    Q_PROPERTY(bool leftSide READ IsLeftSide CONSTANT)
    /// Null for an empty seat.
    Q_PROPERTY(ClassicPlayerCtr* player READ Player CONSTANT)
    Q_PROPERTY(bool mafiaLight READ IsLit NOTIFY changed)
    /// The speaker icon is shown; `speaking` lights it.
    Q_PROPERTY(bool speaker READ HasSpeaker NOTIFY changed)
    Q_PROPERTY(bool speaking READ IsSpeaking NOTIFY changed)
    Q_PROPERTY(bool silence READ HasSilence NOTIFY changed)
    Q_PROPERTY(bool defence READ HasDefence NOTIFY changed)
    Q_PROPERTY(bool skip READ HasSkip NOTIFY changed)
    Q_PROPERTY(bool gunUp READ HasGunUp NOTIFY changed)
    /// This client's own vote of the running turn has gone.
    Q_PROPERTY(bool voted READ HasVoted NOTIFY changed)
    Q_PROPERTY(bool requestedChallenge READ HasRequestedChallenge NOTIFY changed)
    Q_PROPERTY(bool confirmedChallenge READ HasConfirmedChallenge NOTIFY changed)
    /// The challenge badge is a button for this client: see AcceptChallenge.
    Q_PROPERTY(bool challengeAcceptable READ IsChallengeAcceptable NOTIFY changed)
    /// The names of the spells over the seat: see SeatEffect.
    Q_PROPERTY(QStringList effects READ Effects NOTIFY effectsChanged)
    /// The plate of the end-of-game reveal; the three are empty until then.
    Q_PROPERTY(QString revealedSide READ RevealedSide NOTIFY changed)
    Q_PROPERTY(QString revealedRole READ RevealedRole NOTIFY changed)
    Q_PROPERTY(QString revealedRoleName READ RevealedRoleName NOTIFY changed)

public:
    ClassicSeatCtr(const SeatPlace& place, Clock& clock, QObject* parent);

    const SeatPlace& Place() const { return m_place; }
    int SofaGroup() const { return m_place.sofaGroup; }
    int SofaNumber() const { return m_place.sofaNumber; }
    int SofaSize() const { return m_place.sofaSize; }
    bool IsLeftSide() const { return m_place.leftSide; }

    ClassicPlayerCtr* Player() const { return m_player; }
    /// Once, before the seat is published.
    ClassicPlayerCtr& Occupy(const Classes::GamePlayerData& record, bool isSelf);

    bool IsLit() const { return m_isLit; }
    bool HasSpeaker() const { return m_speaker && !(m_player && m_player->IsShownDead()); }
    bool IsSpeaking() const { return m_isSpeaking; }
    bool HasSilence() const { return m_silence; }
    bool HasDefence() const { return m_defence; }
    bool HasSkip() const { return m_skip; }
    bool HasGunUp() const { return m_gunUp; }
    bool HasVoted() const { return m_voted; }

    void SetupLight(bool isOn);
    void SetSpeaker(bool isShown);
    void SetSpeaking(bool isSpeaking);
    void SetSilence(bool isSilence);
    void SetDefence(bool setActive);
    void SetGunUp(bool setActive);
    void SetVoted(bool hasVoted);
    /// Shows the skip badge for a moment; ignored while it is up.
    void SkipTurn();

    bool HasRequestedChallenge() const { return m_requestedChallenge; }
    bool HasConfirmedChallenge() const { return m_confirmedChallenge; }
    bool IsChallengeAcceptable() const { return m_isChallengeAcceptable; }
    /// `myTalkTurn` makes the badge a button.
    void RequestChallenge(bool setActive, bool myTalkTurn = false);
    void ConfirmChallenge();
    void LockChallenge();

    const QStringList& Effects() const { return m_effects; }
    void ShowEffect(const QString& name, std::chrono::milliseconds duration);

    const QString& RevealedSide() const { return m_revealed.Side; }
    const QString& RevealedRole() const { return m_revealed.NameEn; }
    const QString& RevealedRoleName() const { return m_revealed.NameFa; }
    void RevealRole(const Classes::Roles& role);

    /// A tap on the challenge badge.
    Q_INVOKABLE void AcceptChallenge();
    /// A tap on the name plate.
    Q_INVOKABLE void OpenUserInfoPanel();

signals:
    void changed();
    void effectsChanged();
    void challengeAccepted(const QString& challengerTag);
    void profileRequested(const QString& tag);

private:
    void Set(bool& flag, bool value);

    const SeatPlace m_place;
    Clock& m_clock;
    bool m_isLit = false;
    bool m_speaker = false;
    bool m_isSpeaking = false;
    bool m_silence = false;
    bool m_defence = false;
    bool m_skip = false;
    bool m_gunUp = false;
    bool m_voted = false;
    bool m_requestedChallenge = false;
    bool m_confirmedChallenge = false;
    bool m_isChallengeAcceptable = false;
    QStringList m_effects;
    Classes::Roles m_revealed;
    ClassicPlayerCtr* m_player = nullptr;
    Scope m_timers;
};
