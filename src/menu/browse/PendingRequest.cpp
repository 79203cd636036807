/*
 * Holds the busy overlay through a shared pointer that doubles as the pending state; resetting it
 * ends the request.
 */
#include "menu/browse/PendingRequest.h"

#include "core/Literals.h"
#include "session/Authorization.h"
#include "ui/Services.h"
#include "ui/feedback/WaitingController.h"

PendingRequest::PendingRequest(Services& services)
    : m_waiting(services.waiting)
{
    // Without this, a lost connection would leave the request pending, since no answer could end
    // it.
    connect(&services.connection, &Authorization::closed, this, &PendingRequest::End);
}

void PendingRequest::Begin()
{
    m_overlay = m_waiting.Hold(u"لطفا منتظر بمانید"_s);
}
