#pragma once

#include "ui/feedback/WaitingController.h"

struct Services;

/// Puts on screen what voice has to say, and takes the player back into a running game once voice is ready.
class VoiceNotices : public QObject
{
public:
    explicit VoiceNotices(Services& services);

private:
    void LoadRunningGame(bool isReferee);
    void OfferRejoin(bool isReferee);

    Services& m_services;
    WaitingController::Guard m_waiting;
};
