#include "table/seats/RefereeSeatCtr.h"

#include "core/Clock.h"

namespace {

constexpr auto kOrderShownTime = 2s;

} // namespace

RefereeSeatCtr::RefereeSeatCtr(int refereeNumber, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_refereeNumber(refereeNumber)
    , m_clock(clock)
{
}

void RefereeSeatCtr::Occupy(const Classes::RefereePlayerData& record)
{
    m_record = record;
    SetDisconnect(false);
}

void RefereeSeatCtr::Vacate()
{
    m_record = {};
    m_speaker = false;
    m_isSpeaking = false;
    m_isOrderShown = false;
    emit changed();
}

void RefereeSeatCtr::SetSpeaker(bool isShown)
{
    m_speaker = isShown;
    emit changed();
}

void RefereeSeatCtr::SetSpeaking(bool isSpeaking)
{
    m_isSpeaking = isSpeaking;
    emit changed();
}

void RefereeSeatCtr::SetDisconnect(bool isDc)
{
    m_record.IsConnect = !isDc;
    emit changed();
}

void RefereeSeatCtr::RefereeAction(RefereeReActions actionType)
{
    m_order = actionType;
    m_isOrderShown = true;
    emit changed();

    m_orderTimer.Clear();
    m_clock.After(m_orderTimer, kOrderShownTime, [this] {
        m_isOrderShown = false;
        emit changed();
    });
}
