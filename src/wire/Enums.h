#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The enumerations that travel, each as its number. In QML: `Enums.PlayerState.InGame`.
namespace Enums {
Q_NAMESPACE
QML_ELEMENT
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

/// The rule set that a table plays.
enum class GameScenarioEnum { Classic = 1, MaskOfTruth = 2, Ranger = 3 };
Q_ENUM_NS(GameScenarioEnum)

/// Where a player is.
enum class PlayerState { Disconnect = 0, InLobby = 1, MatchingRoom = 2, GameSceneLoading = 3, InGame = 4 };
Q_ENUM_NS(PlayerState)

/// How the account was signed in.
enum class LoginMode { None = 0, Device = 1, PhoneNumber = 2 };
Q_ENUM_NS(LoginMode)

/// How a game was put together.
enum class LobbyType { Ranked = 1, Friendly = 2 };
Q_ENUM_NS(LobbyType)

/// The voice back-end: our own server or the hosted service.
enum class VoiceService { ZunService = 1, HostedService = 2 };
Q_ENUM_NS(VoiceService)

/// The age filter of a lobby.
enum class AgeGroup { None = 1, Under12 = 2, Under18 = 3, Over18 = 4 };
Q_ENUM_NS(AgeGroup)

/// A rank within an alliance; R5 is the leader.
enum class AllyRank { R1 = 1, R2 = 2, R3 = 3, R4 = 4, R5 = 5 };
Q_ENUM_NS(AllyRank)

/// The kind of a chat message.
enum class CPacketMode { Text = 1, Sticker = 2, Notice = 3 };
Q_ENUM_NS(CPacketMode)

/// The colour of a chat notice.
enum class NoticeMessageType { Green = 1, Yellow = 2, Red = 3 };
Q_ENUM_NS(NoticeMessageType)

/// The room that a chat message belongs to.
enum class ChatRoomMode { Public = 1, Alliance = 2 };
Q_ENUM_NS(ChatRoomMode)

/// How a game ended for one player.
enum class PlayerGameResultEnum { Winner = 0, Loser = 1, Leaver = 2, Draw = 3 };
Q_ENUM_NS(PlayerGameResultEnum)

} // namespace Enums
