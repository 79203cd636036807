#pragma once

#include "standin/game/Game.h"

namespace Standin {

/// The nights of one Classic game, and what its roles have spent so far.
class ClassicNights
{
public:
    explicit ClassicNights(Game& game)
        : m_game(game)
    {
    }

    /// From nightfall to the morning's last announcement. A `finalShooter` shoots in place of the mafia, and leaves.
    Task<> Play(Player* finalShooter);

private:
    Task<Player*> FinalShot(Player& owner);
    Task<Player*> ProfessionalTurn();
    Task<Player*> PsychiatristTurn();
    Task<bool> DieHardTurn();
    /// Whether the night's shot kills its target.
    bool IsFatal(const Player& target, const Player* saved);
    Task<> AnnounceSilence(Player* silenced);
    Task<> AnnounceInquiry(bool isAsked);

    Game& m_game;
    bool m_doctorSavedHimself = false;
    bool m_mafiaDoctorSavedHimself = false;
    bool m_dieHardHasArmour = true;
    int m_silencesLeft = 2;
    int m_inquiriesLeft = 2;
};

} // namespace Standin
