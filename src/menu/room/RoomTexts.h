#pragma once

#include "core/Markup.h"

class ToastController;

namespace Classes {
struct FriendlyLobbiesData;
struct ScenariosData;
} // namespace Classes

/// The room's composed texts, and the toasts that answer the server's refusals.
namespace RoomTexts {

Markup ScenarioTitle(const Classes::ScenariosData& scenario);
Markup LobbyInfo(const Classes::FriendlyLobbiesData& lobbyData);
/// "Player <name>" followed by `deed`.
Markup PlayerDid(const QString& name, const QString& deed);

/// Each shows the toast for that word; a word without one shows nothing.
void ToastStartRefusal(ToastController& toasts, const QString& word);
void ToastLeaderRefusal(ToastController& toasts, const QString& word);
void ToastLobbyRefusal(ToastController& toasts, const QString& word);

} // namespace RoomTexts
