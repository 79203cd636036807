#pragma once

#include "core/Literals.h"

class ClassicPlayerCtr;
class TableContext;

/// The spells that the view draws over a seat. It has a plain one for any other name.
namespace SeatEffect {
inline const QString kCitizenDoctor = u"citizenDoctorSpell"_s;
inline const QString kMafiaDoctor = u"mafiaDoctorSpell"_s;
inline const QString kPsychiatrist = u"psychiatristSpell"_s;
inline const QString kDead = u"deadSpell"_s;
} // namespace SeatEffect

/// Shows a spell over the player's seat, with its sound. Nothing happens for a tag that is not seated.
void PlaySeatEffect(TableContext& table, const QString& tag, const QString& effect, const QString& sound,
                    std::chrono::milliseconds duration = 15s);

/// Takes the badge off every seat.
void ClearDefenceBadges(TableContext& table);
void ClearSilenceBadges(TableContext& table);

/// A practice bullet draws no blood.
enum class Bullet { Practice, Real };

/// The shooter draws, aims, fires and holsters; the shot sounds, and the crosshair shows the hit, or goes back
/// after a practice bullet.
void Shoot(TableContext& table, ClassicPlayerCtr& shooter, const ClassicPlayerCtr& target,
           Bullet bullet = Bullet::Real);

/// Takes the crosshair away when a turn ends without a shot. A shot under way clears it by itself.
void LowerCrosshair(TableContext& table);

/// Puts the dead mark on the seat; the local player gets the death view and the exit button.
void MarkDead(TableContext& table, ClassicPlayerCtr& player);

/// Brings the player back; the local player loses the death view.
void Revive(TableContext& table, ClassicPlayerCtr& player);
