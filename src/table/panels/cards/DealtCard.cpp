#include "table/panels/cards/DealtCard.h"

DealtCard::DealtCard(QPoint pile, QObject* parent)
    : QObject(parent)
    , m_place(pile)
{
}

void DealtCard::MoveTo(Spot spot, QPoint place)
{
    // The spot picks the view's ease: told first, so that the move does not start with the last one's.
    m_spot = spot;
    emit changed();
    m_place = place;
    emit changed();
}

void DealtCard::SetShown(bool isShown)
{
    m_isShown = isShown;
    emit changed();
}

void DealtCard::TurnUp(const QString& face, const QString& gem)
{
    m_face = face;
    m_gem = gem;
    emit changed();
}

void DealtCard::LayOpen(const QString& face, const QString& gem)
{
    // Told apart from the face, so that the view has stopped turning before the face arrives.
    m_isLaidOpen = true;
    emit changed();
    TurnUp(face, gem);
}

void DealtCard::SetLabel(const Markup& label)
{
    m_label = label;
    emit changed();
}

void DealtCard::MarkOwn()
{
    m_isOwn = true;
    emit changed();
}
