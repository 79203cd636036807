/*
 * Looks up the game's roles and stores the table's state, emitting the matching signal after each
 * change.
 */
#include "table/GameState.h"

// The pointer leads into `Roles` and holds only until that list changes.
const Classes::Roles* GameState::FindRole(const QString& nameEn) const
{
    const auto role = std::ranges::find(Roles, nameEn, &Classes::Roles::NameEn);
    return role == Roles.end() ? nullptr : &*role;
}

QList<Classes::Roles> GameState::DistinctRoles() const
{
    QList<Classes::Roles> distinct;
    for (const Classes::Roles& role : Roles) {
        // FindRole returns the first entry of a name, so later ones fail this test: of A, B, A the
        // last is left out.
        if (FindRole(role.NameEn) == &role)
            distinct.append(role);
    }
    return distinct;
}

void GameState::SetSpectator(const QString& text)
{
    m_spectatorText = text;
    emit spectatorTextChanged();
}

void GameState::ShowTopRightPanel(bool atOnce)
{
    if (m_topRightPanel)
        return;
    m_topRightAtOnce = atOnce;
    emit topRightAtOnceChanged();
    m_topRightPanel = true;
    emit topRightPanelChanged();
}

void GameState::MarkControlsCleared()
{
    m_areControlsCleared = true;
    emit controlsCleared();
}

void GameState::ChangeMicStateIcon(bool isMuted)
{
    m_isMicMuted = isMuted;
    emit micMutedChanged();
}

void GameState::SetSoundDevices(const SoundDevices& sound)
{
    m_sound = sound;
    emit micMutedChanged();
}
