#pragma once

#include "ui/feedback/ResultTable.h"

/// What the player is told, and what is done about it, when the server turns down a login or registration.
/// An unknown result word shows nothing.
namespace LoginRefusal {

enum class Remedy { None, CloseForm, AskPhoneAgain, ForgetSavedLogin };

const ResultTable<Remedy>& Table();

} // namespace LoginRefusal
