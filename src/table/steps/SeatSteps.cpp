/*
 * Changes what is seen and heard at single seats: spell effects, badges, shots, and the dead mark
 * with its undoing. The crosshair is shared between Shoot, which settles it when the gun fires,
 * and LowerCrosshair, which has to leave a running shot or a shown hit alone.
 */
#include "table/steps/SeatSteps.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"

void PlaySeatEffect(TableContext& table, const QString& tag, const QString& effect, const QString& sound,
                    std::chrono::milliseconds duration)
{
    if (const ClassicPlayerCtr* player = table.seating.Find(tag)) {
        player->Seat().ShowEffect(effect, duration);
        table.sounds.PlaySound(sound);
    }
}

void ClearDefenceBadges(TableContext& table)
{
    for (ClassicSeatCtr* seat : table.seating.Seats())
        seat->SetDefence(false);
}

void ClearSilenceBadges(TableContext& table)
{
    for (ClassicSeatCtr* seat : table.seating.Seats())
        seat->SetSilence(false);
}

void Shoot(TableContext& table, ClassicPlayerCtr& shooter, const ClassicPlayerCtr& target, Bullet bullet)
{
    // The callback runs when the shooter fires, so the bullet is captured by value; the table is
    // held by reference and must still be there.
    shooter.Shooting(target, [&table, bullet] {
        table.sounds.PlaySound(DataSound::PistolShot);
        if (bullet == Bullet::Real)
            table.cross.Hit();
        else
            table.cross.Clear();
    });
}

void LowerCrosshair(TableContext& table)
{
    // One gun out of its holster, whoever holds it, is enough to keep the crosshair up.
    const bool isShooting = std::ranges::any_of(table.seating.AllPlayers(), [](const ClassicPlayerCtr* player) {
        return player->GunState() != ClassicPlayerCtr::Gun::Holstered;
    });
    if (table.cross.IsShown() && !table.cross.IsHit() && !isShooting)
        table.cross.Clear();
}

void MarkDead(TableContext& table, ClassicPlayerCtr& player)
{
    player.SetDead(true);
    // Once the end of the game has cleared the controls, the local player still gets the mark but
    // neither the button nor the popup.
    if (player.IsSelf() && !table.game.AreControlsCleared()) {
        table.buttons[ButtonName::kExit].Show();
        table.deathView.ShowDeadPopup();
    }
}

void Revive(TableContext& table, ClassicPlayerCtr& player)
{
    player.SetDead(false);
    if (player.IsSelf()) {
        table.buttons[ButtonName::kExit].SetEnabled(false);
        table.deathView.Dismiss();
    }
}
