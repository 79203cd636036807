/*
 * Keeps the index of the shown tab: Pick screens a tap by the locks and the veto before Show
 * changes it, and Reset goes through Show with sliding off.
 */
#include "ui/kit/TabState.h"

TabState::TabState(int count, QObject* parent)
    : QObject(parent)
    , m_locked(count, false)
{
}

void TabState::Pick(int index)
{
    if (index < 0 || index >= m_locked.size() || index == m_current)
        return;
    const bool locked = IsLocked(index);
    // A locked tab is refused without asking the veto, and the signal's second argument tells the
    // two refusals apart.
    if (locked || (veto && veto(index))) {
        emit refused(index, locked);
        return;
    }
    Show(index);
    emit picked(index);
}

void TabState::Show(int index)
{
    if (index < 0 || index >= m_locked.size() || index == m_current)
        return;
    m_current = index;
    emit changed();
}

void TabState::Reset(int index)
{
    // Told apart, so that the marker knows not to slide before it moves.
    m_slides = false;
    emit changed();
    Show(index);
    m_slides = true;
    emit changed();
}

void TabState::SetLocked(int index, bool locked)
{
    if (index < 0 || index >= m_locked.size() || m_locked[index] == locked)
        return;
    m_locked[index] = locked;
    emit changed();
}
