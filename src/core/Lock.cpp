/*
 * Counts holds and signals only when the count leaves or reaches 0; a hold remembers its epoch, so
 * one voided by ReleaseAll no longer lowers the count.
 */
#include "core/Lock.h"

#include <QPointer>

Lock::Hold Lock::Acquire()
{
    Hold hold(this, [self = QPointer(this), epoch = m_epoch](void*) {
        if (self && self->m_epoch == epoch)
            self->SetHolders(self->m_holders - 1);
    });
    SetHolders(m_holders + 1);
    return hold;
}

void Lock::ReleaseAll()
{
    ++m_epoch;
    SetHolders(0);
}

void Lock::SetHolders(int holders)
{
    const bool wasHeld = IsHeld();
    m_holders = holders;
    if (IsHeld() != wasHeld)
        emit heldChanged();
}
