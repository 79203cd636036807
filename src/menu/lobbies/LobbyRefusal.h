#pragma once

#include "ui/feedback/ResultTable.h"

/// What the player is told when he cannot join or create a lobby, by the server's error code
/// (`Answers::LobbyBarrier`). The effect: he is engaged elsewhere, so no other lobby would take him either and the
/// browser closes. An unknown code shows nothing.
namespace LobbyRefusal {

const ResultTable<bool>& Table();

} // namespace LobbyRefusal
