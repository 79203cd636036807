#pragma once

#include "ui/feedback/ToastController.h"

/// What the player is told when he cannot join or create a lobby.
struct LobbyRefusal
{
    /// By the server's error code. An unknown code has no text.
    static LobbyRefusal OfJoin(const QString& code);
    static LobbyRefusal OfCreate(const QString& code);

    void Show(ToastController& toasts) const;

    QString text = {};
    ToastController::Type type = ToastController::Type::Warning;
    /// The player is engaged elsewhere, so no other lobby would take him either.
    bool closesBrowser = false;
};
