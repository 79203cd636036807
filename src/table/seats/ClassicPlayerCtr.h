#pragma once

#include "core/Scope.h"
#include "table/seats/SeatLayout.h"
#include "wire/records/Table.h"

#include <QtQmlIntegration>

class ClassicSeatCtr;
class Clock;

/// A seated player: the record that the events keep current, and what the figure does.
class ClassicPlayerCtr : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its seat")
    Q_PROPERTY(QString tag READ Tag CONSTANT)
    Q_PROPERTY(bool isSelf READ IsSelf CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY recordChanged)
    Q_PROPERTY(int position READ Position NOTIFY recordChanged)
    Q_PROPERTY(QString champName READ ChampName NOTIFY recordChanged)
    Q_PROPERTY(QString champTheme READ ChampTheme NOTIFY recordChanged)
    /// A known member of the mafia team: the name is red.
    Q_PROPERTY(bool teammate READ IsTeammate NOTIFY recordChanged)
    /// The figure is gone and the seat shows the dead mark.
    Q_PROPERTY(bool dead READ IsShownDead NOTIFY recordChanged)
    /// The disconnect badge.
    Q_PROPERTY(bool disconnected READ IsShownDisconnected NOTIFY recordChanged)
    Q_PROPERTY(Pose pose READ CurrentPose NOTIFY poseChanged)
    /// The reaction on the seat's badge ("Sitting Like"; its picture is "ReAction/" + name), or empty.
    Q_PROPERTY(QString reaction READ Reaction NOTIFY reactionChanged)
    /// What the figure acts for a moment: a reaction or "Sitting Challenge"; else empty.
    Q_PROPERTY(QString gesture READ Gesture NOTIFY gestureChanged)
    Q_PROPERTY(Gun gun READ GunState NOTIFY gunChanged)
    Q_PROPERTY(int aimAngle READ AimAngle NOTIFY gunChanged)
    Q_PROPERTY(bool rightHand READ AimsRightHanded NOTIFY gunChanged)

public:
    enum class Pose { Sitting, Standing, Falling };
    Q_ENUM(Pose)
    /// The gun lies on the table while Holstered and Drawing, and is in the hand otherwise.
    enum class Gun { Holstered, Drawing, Armed, Firing };
    Q_ENUM(Gun)

    ClassicPlayerCtr(Classes::GamePlayerData record, bool isSelf, ClassicSeatCtr& seat, Clock& clock);

    const Classes::GamePlayerData& PlayerData() const { return m_record; }
    /// Changes the record; everything derived from it follows.
    void Edit(const std::function<void(Classes::GamePlayerData&)>& edit);
    ClassicSeatCtr& Seat() const { return m_seat; }

    QString Tag() const { return m_record.Tag; }
    QString Name() const { return m_record.Uname; }
    int Position() const { return m_record.Position; }
    /// Unknown unless we may know it.
    Words::Side Side() const { return Words::Of<Words::Side>(m_record.Side); }
    QString ChampName() const { return m_record.Champion.ChampName; }
    QString ChampTheme() const { return m_record.Champion.ChampTheme; }
    bool IsSelf() const { return m_isSelf; }
    bool IsAlive() const { return m_record.IsAlive; }
    bool IsTeammate() const { return m_isTeammate; }
    bool IsShownDead() const { return !m_record.IsAlive && !m_isDying; }
    bool IsShownDisconnected() const { return m_record.IsAlive && !m_record.IsConnect && !m_isSelf; }

    void SetRole(const QString& side, const QString& role);
    void MarkTeammate(bool isTeammate = true);
    void SetTalking(bool isTalking);

    Pose CurrentPose() const { return m_pose; }
    /// A player who is dying or dead no longer sits down.
    void SetPose(Pose pose);

    /// The player is out of the game and loses his badges, but the figure stays until SetDead.
    void BeginDying();
    /// False again once SetDead has run, or a referee has revived him.
    bool IsDying() const { return m_isDying; }
    void SetDead(bool isDead);

    const QString& Reaction() const { return m_reaction; }
    const QString& Gesture() const { return m_gesture; }
    /// Shows the badge and acts the reaction; both end by themselves.
    void AsyncPlayReAction(const QString& reActName);
    /// Acts without a badge.
    void PlayGesture(const QString& name);

    Gun GunState() const { return m_gun; }
    int AimAngle() const { return m_aim.angle; }
    bool AimsRightHanded() const { return m_aim.rightHand; }
    /// Draws, aims at `target`, fires and holsters; `onFire` is called at the shot.
    void Shooting(const ClassicPlayerCtr& target, std::function<void()> onFire);

signals:
    void recordChanged();
    void poseChanged();
    void reactionChanged();
    void gestureChanged();
    void gunChanged();

private:
    Task<> Shoot(std::function<void()> onFire);
    void SetGun(Gun gun);

    Classes::GamePlayerData m_record;
    const bool m_isSelf;
    ClassicSeatCtr& m_seat;
    Clock& m_clock;
    bool m_isTeammate = false;
    bool m_isDying = false;
    /// Dead in everybody's sight, rather than only by the latest record.
    bool m_isBuried;
    Pose m_pose = Pose::Sitting;
    QString m_reaction;
    QString m_gesture;
    Gun m_gun = Gun::Holstered;
    AimPose m_aim;
    Scope m_reactionTimer;
    Scope m_gestureTimer;
    Scope m_shot;
};
