#include "table/seats/ClassicSeatCtr.h"

#include "core/Clock.h"

namespace {

constexpr auto kSkipShownTime = 2s;

} // namespace

ClassicSeatCtr::ClassicSeatCtr(const SeatPlace& place, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_place(place)
    , m_clock(clock)
{
}

ClassicPlayerCtr& ClassicSeatCtr::Occupy(const Classes::GamePlayerData& record, bool isSelf)
{
    Q_ASSERT(!m_player);
    m_player = new ClassicPlayerCtr(record, isSelf, *this, m_clock);
    connect(m_player, &ClassicPlayerCtr::recordChanged, this, &ClassicSeatCtr::changed);
    return *m_player;
}

void ClassicSeatCtr::SetupLight(bool isOn)
{
    Set(m_isLit, isOn);
}

void ClassicSeatCtr::SetSpeaker(bool isShown)
{
    Set(m_speaker, isShown);
}

void ClassicSeatCtr::SetSpeaking(bool isSpeaking)
{
    Set(m_isSpeaking, isSpeaking);
}

void ClassicSeatCtr::SetSilence(bool isSilence)
{
    Set(m_silence, isSilence);
}

void ClassicSeatCtr::SetDefence(bool setActive)
{
    Set(m_defence, setActive);
}

void ClassicSeatCtr::SetVoted(bool hasVoted)
{
    Set(m_voted, hasVoted);
}

void ClassicSeatCtr::SetGunUp(bool setActive)
{
    Set(m_gunUp, setActive);
}

void ClassicSeatCtr::SkipTurn()
{
    if (m_skip)
        return;
    Set(m_skip, true);
    m_clock.After(m_timers, kSkipShownTime, [this] { Set(m_skip, false); });
}

void ClassicSeatCtr::RequestChallenge(bool setActive, bool myTalkTurn)
{
    m_requestedChallenge = setActive;
    m_isChallengeAcceptable = setActive && myTalkTurn;
    if (!setActive)
        m_confirmedChallenge = false;
    else if (m_player)
        m_player->PlayGesture(u"Sitting Challenge"_s);
    emit changed();
}

void ClassicSeatCtr::ConfirmChallenge()
{
    LockChallenge();
    Set(m_confirmedChallenge, true);
}

void ClassicSeatCtr::LockChallenge()
{
    Set(m_isChallengeAcceptable, false);
}

void ClassicSeatCtr::ShowEffect(const QString& name, std::chrono::milliseconds duration)
{
    m_effects.append(name);
    emit effectsChanged();
    m_clock.After(m_timers, duration, [this, name] {
        m_effects.removeOne(name);
        emit effectsChanged();
    });
}

void ClassicSeatCtr::RevealRole(const Classes::Roles& role)
{
    m_revealed = role;
    emit changed();
}

void ClassicSeatCtr::AcceptChallenge()
{
    if (m_isChallengeAcceptable && m_player)
        emit challengeAccepted(m_player->Tag());
}

void ClassicSeatCtr::OpenUserInfoPanel()
{
    if (m_player)
        emit profileRequested(m_player->Tag());
}

void ClassicSeatCtr::Set(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        emit changed();
}
