#pragma once

#include "core/Markup.h"
#include "ui/feedback/ToastController.h"

#include <optional>

/// What the player is told, and what is done about it, when the server turns down a login or registration.
struct LoginRefusal
{
    enum class Remedy { None, CloseForm, AskPhoneAgain, ForgetSavedLogin };

    /// Nothing for an unknown result word.
    static std::optional<LoginRefusal> For(const QString& result);

    ToastController::Type type;
    Markup text;
    Remedy remedy = Remedy::None;
};
