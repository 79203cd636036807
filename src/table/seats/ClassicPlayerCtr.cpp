/*
 * Keeps one player's record and drives his figure: pose, reaction, gesture and gun. Changes to
 * life go through Edit, which compares before and after and updates the seat. Death may take two
 * steps, BeginDying and then SetDead, with the figure still visible in between. Timed effects run
 * on the shared clock, each in its own Scope.
 */
#include "table/seats/ClassicPlayerCtr.h"

#include "core/Clock.h"
#include "table/seats/ClassicSeatCtr.h"

namespace {

constexpr auto kReactionTime = 4s;
constexpr auto kGestureTime = 3s;
constexpr auto kDrawTime = 400ms;
constexpr auto kAimTime = 1s;
constexpr auto kFlashTime = 200ms;
constexpr auto kHoldTime = 1s;

} // namespace

ClassicPlayerCtr::ClassicPlayerCtr(Classes::GamePlayerData record, bool isSelf, ClassicSeatCtr& seat, Clock& clock)
    : QObject(&seat)
    , m_record(std::move(record))
    , m_isSelf(isSelf)
    , m_seat(seat)
    , m_clock(clock)
    , m_isBuried(!m_record.IsAlive)
{
}

void ClassicPlayerCtr::Edit(const std::function<void(Classes::GamePlayerData&)>& edit)
{
    const bool wasAlive = IsAlive();
    edit(m_record);
    // The record is already alive again here, which SetPose needs to accept Sitting.
    if (IsAlive() && !wasAlive) {
        m_isBuried = false;
        SetPose(Pose::Sitting);
    } else if (!IsAlive() && wasAlive) {
        m_seat.SetSilence(false);
        m_seat.SetDefence(false);
    }
    emit recordChanged();
}

void ClassicPlayerCtr::SetRole(const QString& side, const QString& role)
{
    m_record.Side = side;
    m_record.Role = role;
    emit recordChanged();
}

void ClassicPlayerCtr::MarkTeammate(bool isTeammate)
{
    m_isTeammate = isTeammate;
    emit recordChanged();
}

void ClassicPlayerCtr::SetTalking(bool isTalking)
{
    m_record.IsTalking = isTalking;
}

void ClassicPlayerCtr::SetPose(Pose pose)
{
    // The dead may still stand or fall, but not sit, and a fallen one keeps his pose.
    if (pose == m_pose || (!IsAlive() && (pose == Pose::Sitting || m_pose == Pose::Falling)))
        return;
    m_pose = pose;
    emit poseChanged();
}

void ClassicPlayerCtr::BeginDying()
{
    // One whom a refresh has just reported dead still gets his last scene; a kicked leaver stays gone.
    m_isDying = !m_isBuried;
    // Comes after m_isDying is set: Edit emits recordChanged, and IsShownDead would otherwise
    // remove the figure at once.
    Edit([](Classes::GamePlayerData& record) { record.IsAlive = false; });
}

void ClassicPlayerCtr::SetDead(bool isDead)
{
    m_isDying = false;
    m_isBuried = isDead;
    m_seat.SetSpeaker(false);
    Edit([isDead](Classes::GamePlayerData& record) { record.IsAlive = !isDead; });
}

void ClassicPlayerCtr::AsyncPlayReAction(const QString& reActName)
{
    m_reaction = reActName;
    emit reactionChanged();
    PlayGesture(reActName);

    // Drops the previous timer. Without this, a reaction shown 3 s after another would vanish
    // after 1 s instead of 4.
    m_reactionTimer.Clear();
    m_clock.After(m_reactionTimer, kReactionTime, [this] {
        m_reaction.clear();
        emit reactionChanged();
    });
}

void ClassicPlayerCtr::PlayGesture(const QString& name)
{
    m_gesture = name;
    emit gestureChanged();

    m_gestureTimer.Clear();
    m_clock.After(m_gestureTimer, kGestureTime, [this] {
        m_gesture.clear();
        emit gestureChanged();
    });
}

void ClassicPlayerCtr::Shooting(const ClassicPlayerCtr& target, std::function<void()> onFire)
{
    // Set before the shot starts, since the aim properties are announced by gunChanged, first sent
    // on drawing.
    m_aim = ChooseAim(m_seat.Place(), target.Seat().Place());
    m_shot.Restart(Shoot(std::move(onFire)));
}

Task<> ClassicPlayerCtr::Shoot(std::function<void()> onFire)
{
    SetGun(Gun::Drawing);
    co_await m_clock.Wait(kDrawTime);
    SetGun(Gun::Armed);
    co_await m_clock.Wait(kAimTime);
    SetGun(Gun::Firing);
    onFire();
    co_await m_clock.Wait(kFlashTime);
    SetGun(Gun::Armed);
    co_await m_clock.Wait(kHoldTime);
    SetGun(Gun::Holstered);
}

void ClassicPlayerCtr::SetGun(Gun gun)
{
    m_gun = gun;
    emit gunChanged();
}
