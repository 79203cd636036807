#pragma once

#include "wire/Words.h"

/// The result words of the server's answers, a family for each answer or for a few that share their words. Each
/// begins with `Unknown`, any word it does not list, and is read with `Words::Of`; a reply keeps the word's text for a
/// screen that shows an unlisted one as a code for support.
namespace Answers {
Q_NAMESPACE

/// The word of most replies' `Result`, where it says no more than whether the request went through.
enum class Outcome { Unknown, Successful, Error };
Q_ENUM_NS(Outcome)

/// "ResultFrRequest": the player accepted or turned down a request to be friends.
enum class FriendRequest {
    Unknown,
    FriendshipConfirm,
    FriendshipRejected,
    InBlockList,
    CantFindRequest,
    CantFindTargetUser,
    MaxCapacity,
    Error
};
Q_ENUM_NS(FriendRequest)

/// "ResultFriendlyRelations": a request to be friends was sent, or a friendship ended.
enum class Friendship {
    Unknown,
    WaitingAccept,
    YouAreBlocked,
    CantFindTargetUser,
    MaxFriends,
    FriendshipSent,
    FriendshipBreak,
    Blocked,
    Error
};
Q_ENUM_NS(Friendship)

/// "ResultBlocksRelations".
enum class Blocking { Unknown, BlockedSuccessfully, UnBlockedSuccessfully, CantFindTargetUser, Error };
Q_ENUM_NS(Blocking)

/// The `Data` of "ResultFriendlyFlip" that did not go through.
enum class Nudge { Unknown, FriendsIsOnline, FriendNotFound, LimitTime, OpNotFound, Error };
Q_ENUM_NS(Nudge)

/// "ResultReportPlayer".
enum class Report { Unknown, Successful, DuplicateReport, CantFindMessage, Error };
Q_ENUM_NS(Report)

/// The refusals of a login or a registration.
enum class LoginRefusal {
    Unknown,
    GenderNull,
    ExistAccount,
    x01GU_EDN,
    InvalidRequest,
    InvalidPhoneNumber,
    ExpiredCode,
    NeedToUseLatestCode,
    InvalidOtpCode,
    RegisterError,
    UnknownRequest,
    DidIsNull,
    DidIsWrong,
    WrongPp,
    EmptyPhoneOrPassword
};
Q_ENUM_NS(LoginRefusal)

/// Why a friendly room's game did not start.
enum class StartRefusal { Unknown, Error, AllPlayerIsNotReady, NotEnoughPlayer, CantChangeState };
Q_ENUM_NS(StartRefusal)

/// Why a friendly room's leader could not change it.
enum class LeaderRefusal { Unknown, Error, NotOwner, CantFindFrLobby };
Q_ENUM_NS(LeaderRefusal)

/// Why a friendly room's seat could not be changed.
enum class LobbyRefusal { Unknown, Error, MaxReferee, CantKickCreator, LobbyFullCantDemoteReferee };
Q_ENUM_NS(LobbyRefusal)

/// "ResultCheckServer": what the server makes of this client and device before any login.
enum class ServerCheck { Unknown, Banned, PermanentBan, Maintenance, Update, LogOrReg, AutoLoginWithPp, LoginWithDid };
Q_ENUM_NS(ServerCheck)

/// "ResultGetUser" once signed in; its other words are a `LoginRefusal`.
enum class Login { Unknown, Logged };
Q_ENUM_NS(Login)

/// The answer to a request for a login code.
enum class LoginCode { Unknown, OtpSend, OtpLimitToday, OtpBan, NeedRegister, InvalidPhone };
Q_ENUM_NS(LoginCode)

} // namespace Answers
