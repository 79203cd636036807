#pragma once

#include "core/Scope.h"
#include "wire/records/Rooms.h"

namespace Classes {
struct User;
}

namespace Standin {

/// One friendly lobby. Its id, tag, lock and filters are in `data.Information`.
struct Lobby
{
    static constexpr int kMaxReferees = 2;

    Classes::FriendlyLobbiesData data;
    Enums::GameScenarioEnum scenario = Enums::GameScenarioEnum::Classic;
    /// Which of the bots' standing lobbies this is; -1 for a player's.
    int botSlot = -1;
    /// Runs from the creator's start to the game.
    Scope countdown;
    /// The bots' comings and readiness, while a player is in.
    Scope botLife;

    const QString& Id() const { return data.Information.RoomId; }
    const QString& CreatorTag() const { return data.Information.CreatorData.UserTag; }
    bool IsFull() const { return data.PlayersInRoom.size() >= data.Information.MaxCapacity; }
    bool IsStarting() const { return countdown.IsBusy(); }
    bool IsReferee(const QString& tag) const;
    /// A player or a referee; null for a stranger.
    Classes::FriendlyUserData* Member(const QString& tag);
    QStringList PlayerTags() const;
    QStringList RefereeTags() const;
    QStringList Tags() const { return PlayerTags() + RefereeTags(); }
    /// Whether every player but the creator is ready.
    bool IsReady() const;

    void AddPlayer(const Classes::User& user);
    void RemoveMember(const QString& tag);
    /// Moves a member between the players and the referees.
    void SetReferee(const QString& tag, bool isReferee);
    void SetCreator(const Classes::User& user);

private:
    void Recount();
};

} // namespace Standin
