#include "table/panels/cards/DealtCard.h"

DealtCard::DealtCard(QPoint pile, QObject* parent)
    : QObject(parent)
    , m_place(pile)
{
}

void DealtCard::MoveTo(Spot spot, QPoint place)
{
    m_spot = spot;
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
