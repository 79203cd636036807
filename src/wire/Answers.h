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

/// "ResultJoinFriendlyLobby".
enum class LobbyJoin { Unknown, JoinedFrLobby, Error };
Q_ENUM_NS(LobbyJoin)

/// "ResultCreateFriendlyLobby".
enum class LobbyCreate { Unknown, FriendlyLobbyCreated, Error };
Q_ENUM_NS(LobbyCreate)

/// The `Data` of a friendly lobby that could not be joined or made; the last two are the making's alone.
enum class LobbyBarrier {
    Unknown,
    InvalidData,
    AlreadyMatchFinder,
    AlreadyInRoom,
    AlreadyInGame,
    FrLobbyFull,
    CantFindUserData,
    LevelRequired,
    WrongPw,
    InsideBlackList,
    AgeFilter,
    CantFindLobby,
    CouldNotCreateRoom,
    InvalidScenario
};
Q_ENUM_NS(LobbyBarrier)

/// "FriendlyLobbiesDataChanged": what became of one lobby of the list.
enum class LobbyListChange { Unknown, AddedNewLobby, UpdateData, Remove };
Q_ENUM_NS(LobbyListChange)

/// "ResultJoinQueue". A currency's name says that the player is short of it.
enum class QueueJoin {
    Unknown,
    Joined,
    RejoinQueue,
    Error,
    Coin,
    Life,
    Gem,
    Maintenance,
    ScenarioDisable,
    AgeDiscrepancy,
    Punish
};
Q_ENUM_NS(QueueJoin)

/// The `Data` of "ResultJoinQueue" when it is an `Error`.
enum class QueueRefusal { Unknown, AlreadyInQueue, AlreadyInGame };
Q_ENUM_NS(QueueRefusal)

/// "LiveGamesDataChanged": what became of one game of the list.
enum class LiveGameChange { Unknown, EndGame, StartNew };
Q_ENUM_NS(LiveGameChange)

/// "ResultRefereeJoin".
enum class RefereeJoin { Unknown, MaxReferee, UnauthorizedAccess, Error };
Q_ENUM_NS(RefereeJoin)

/// "ResultReferralCode".
enum class Referral {
    Unknown,
    Successful,
    LaterUsed,
    MaxRegisterLevel,
    SelfReferralCode,
    Cross,
    InvalidReferralCode,
    Error
};
Q_ENUM_NS(Referral)

/// "ResultGiftCode".
enum class GiftCode { Unknown, Successful, AlreadyUsed, Expired, InvalidGiftCode };
Q_ENUM_NS(GiftCode)

/// "ResultSendOtpRegisterPhone".
enum class PhoneCode {
    Unknown,
    OtpSend,
    DuplicatePhone,
    WrongPhone,
    OtpBan,
    PhoneAlreadyRegistered,
    OtpLimitToday,
    Error
};
Q_ENUM_NS(PhoneCode)

/// "ResultVerifyOtpRegisterPhone".
enum class PhoneVerify { Unknown, RegisterOk, NeedToUseLatestCode, ExpiredCode, InvalidOtpCode, InvalidRequest };
Q_ENUM_NS(PhoneVerify)

/// "LobbyChatMessage" and "AllianceChat": what the message carries, or why the player's was not sent.
enum class Chat { Unknown, NewMessage, RemoveMessage, ResultLastMessages, Proh, NotActiveSticker };
Q_ENUM_NS(Chat)

/// "AllianceWork": what changed in the player's alliance.
enum class AllianceWork {
    Unknown,
    NewJoinRequest,
    NewMemberJoined,
    ChangeData,
    ChangedBadge,
    AllyMemberRankUp,
    AllyMemberRankDown,
    AllyMemberKickedOut,
    AllyMemberLeaved
};
Q_ENUM_NS(AllianceWork)

/// The `Data` of "ResultCreateNewAlliance" that did not go through.
enum class AllianceCreate {
    Unknown,
    GemLow,
    RequiredLevel,
    DuplicateNameOrTag,
    SmallTag,
    SmallName,
    SmallNotice,
    Error
};
Q_ENUM_NS(AllianceCreate)

/// The `Data` of "ResultChangeAllianceData" that did not go through.
enum class AllianceChange { Unknown, GemLow, InvalidData, SmallName, SmallNotice };
Q_ENUM_NS(AllianceChange)

/// The `Data` of "ResultChangeAllianceBadge" that did not go through.
enum class AllianceBadge { Unknown, GemLow, CoinLow, InvalidData, BadgeNotFound };
Q_ENUM_NS(AllianceBadge)

/// The `Data` of "ResultSendNewAllianceLetter" that did not go through.
enum class AllianceLetter {
    Unknown,
    GemLow,
    CoinLow,
    LimitTime,
    InvalidData,
    EmptyLetterMessage,
    LowLetterMessage,
    HighLetterMessage,
    EmptyTitle,
    LowTitle,
    HighTitle,
    OpNotFound,
    UnauthorizedAccess,
    AllianceNotFound,
    InvalidNtfOpt
};
Q_ENUM_NS(AllianceLetter)

/// The `Data` of "ResultJoinAlliance": how the player was let in, or why not.
enum class AllianceJoin {
    Unknown,
    ApplyJoin,
    Open,
    AlreadyInAlliance,
    LowTrophy,
    AllianceFill,
    AllianceNotFound,
    DuplicateRqJoin,
    OpNotFound
};
Q_ENUM_NS(AllianceJoin)

/// The `Data` of "ResultAllianceMemberShipWork". A request turned down says nothing more than `Successful`.
enum class MembershipDecision {
    Unknown,
    RqAccpeted,
    AllianceFill,
    UserInAnotherAlliance,
    RqNotFound,
    TargetUserNotFound,
    InvalidWorkType,
    OpNotFound,
    AllianceNotFound
};
Q_ENUM_NS(MembershipDecision)

/// "ResultGetFrLobbyData". `Sucessful` is spelled as the server spells it.
enum class LobbyData { Unknown, Sucessful, CantFindFrLobby };
Q_ENUM_NS(LobbyData)

/// "FriendlyLobbyWork": what changed in the friendly room; any other word is a `LobbyRefusal`.
enum class LobbyWork {
    Unknown,
    NewPlayerJoined,
    PlayerLeavedRoom,
    PlayerKicked,
    PlayerStateChanged,
    PromoteReferee,
    DemoteReferee,
    CreatorChanged,
    FrLobbyStartCountDown,
    RoomClosed
};
Q_ENUM_NS(LobbyWork)

/// Why the player is no longer in a room, from the answer to leaving it or to asking for it.
enum class RoomLeave { Unknown, Leaved, CantFindFrLobby, KickOutFromFrLobby, CantConnectService, Error };
Q_ENUM_NS(RoomLeave)

/// "ResultUnlockChampion". `successful` is spelled as the server spells it.
enum class ChampionUnlock { Unknown, successful };
Q_ENUM_NS(ChampionUnlock)

/// "NewLetter": what the letter is about. Any other word is a plain letter.
enum class LetterNews { Unknown, Letter, ProhibitedChat };
Q_ENUM_NS(LetterNews)

/// "FriendshipsChanged": what became of a friendship or of a request to be one.
enum class FriendshipChange {
    Unknown,
    FriendshipBreak,
    FriendshipRejected,
    CantFindRequest,
    FriendshipCancelled,
    InBlockList,
    FriendshipConfirm,
    NewFriendRequest
};
Q_ENUM_NS(FriendshipChange)

/// The `Data` of a "ResultGetUser" that is `Logged`: how the player came in.
enum class LoginWay { Unknown, LoginWithOtp, AutoLoginWithPp, Register, LoginWithDid };
Q_ENUM_NS(LoginWay)

/// "ResultGetAssetBundlesData".
enum class BundleList { Unknown, Successful, ErrorGetBundles };
Q_ENUM_NS(BundleList)

/// "ResultJoinRankedMatchRoom".
enum class RankedRoomJoin { Unknown, JoinedRoom };
Q_ENUM_NS(RankedRoomJoin)

/// "ResultCheckLevelUp".
enum class LevelCheck { Unknown, Successful, NoLevelUp };
Q_ENUM_NS(LevelCheck)

/// How a second vote at a table ended for its defender.
enum class SecondVote { Unknown, HighVoterDead, ReadyToGoingNight };
Q_ENUM_NS(SecondVote)

/// The `ServerMessage` of "ResultShoppingStore": a pack, supply or banner bought, or why not.
enum class Shopping {
    Unknown,
    CoinLow,
    GemLow,
    SuccessfulPurchase,
    ClaimFreeGift,
    AlreadyPurchased,
    DuplicateTheme,
    DuplicateInInventory,
    DuplicateSticker,
    CantFindTheme,
    CantFindFrame,
    WrongProductType,
    DisabledProduct,
    EmptyShopData,
    Error,
    CantFindProduct
};
Q_ENUM_NS(Shopping)

/// "ResultCollectRewardWeek": the day's reward was given, or an error whose `Data` is a `WeekRefusal`.
enum class WeekReward { Unknown, RewardClaimed, Error };
Q_ENUM_NS(WeekReward)

/// Why the day's reward was not given.
enum class WeekRefusal { Unknown, Renew, AlreadyCollected };
Q_ENUM_NS(WeekRefusal)

/// "ResultBoaAvatarFrame" and "ResultBoaChatFrame": a frame bought, worn, or why not.
enum class Frame { Unknown, CoinLow, GemLow, NotForSale, Activated, Expired, Purchased, Error };
Q_ENUM_NS(Frame)

/// "ResultChangeName". `SuccessfulFree` was the free rename, `Successful` one paid in gems.
enum class Rename {
    Unknown,
    SuccessfulFree,
    Successful,
    LowLength,
    HighLength,
    DuplicateName,
    SameOldName,
    NumericName,
    ForbiddenName,
    GemLow
};
Q_ENUM_NS(Rename)

/// "ResultChangeNormalAvatar".
enum class AvatarChange { Unknown, Successful, GemLow, CoinLow, AlreadyActive, Error };
Q_ENUM_NS(AvatarChange)

/// "ResultChargeChampionReaction". The codes are for support.
enum class ReactionCharge {
    Unknown,
    Successful,
    CoinLow,
    GemLow,
    UserHaveNotThisReaction,
    x01CCR_EUUCG,
    x02CCR_EUUCC,
    x03CCT_ECRNF
};
Q_ENUM_NS(ReactionCharge)

/// "ResultBuyChampionTheme". The codes are for support.
enum class ThemeBuy {
    Unknown,
    Successful,
    CoinLow,
    GemLow,
    ThemeIsNotPurchasable,
    AlreadyPurchased,
    CantFindTheme,
    x01BCT_EUUCG,
    x02BCT_EUUCC
};
Q_ENUM_NS(ThemeBuy)

/// "ResultEnableChampionTheme". The code is for support.
enum class ThemeEnable { Unknown, Successful, UserHaveNotThisTheme, x02CECT_EUU };
Q_ENUM_NS(ThemeEnable)

/// "ResultActivateChampion". The codes are for support.
enum class ChampionActivate { Unknown, Successful, CoinLow, GemLow, ChampionIsNotCollected, x02AC_EUU, x01AC_ECNF };
Q_ENUM_NS(ChampionActivate)

/// "ResultBuyChampion". The codes are for support.
enum class ChampionBuy { Unknown, Successful, CoinLow, GemLow, x01BC_EUNF, x02BC_ECNF, x03BC_EUU };
Q_ENUM_NS(ChampionBuy)

/// "ResultUpgradeChampion". The codes are for support.
enum class ChampionUpgrade {
    Unknown,
    Successful,
    CoinLow,
    GemLow,
    CardLow,
    x01UC_EUUC,
    x02UC_EUUG,
    x03UC_EC,
    x04UC_CNF
};
Q_ENUM_NS(ChampionUpgrade)

/// "TreasureWork" of "TreasureTimerStart": a chest began to open, or why not.
enum class TreasureTimer {
    Unknown,
    TreasureTimerStarted,
    AlreadyStarted,
    EmptySpace,
    TreasureUnderUnlocking,
    LowLevel,
    Error
};
Q_ENUM_NS(TreasureTimer)

/// "TreasureWork" of "TreasureQuickOpen": an opening chest opened at once for gems or a key, or why not.
enum class TreasureQuickOpen { Unknown, Successful, GemLow, NotStarted, EmptySpace, Error };
Q_ENUM_NS(TreasureQuickOpen)

/// "TreasureWork" of "TreasureRewardsCollect": an open chest's rewards, or why not.
enum class TreasureCollect { Unknown, RewardsCollecting, NotUnlockedTreasure, EmptySpace, Error };
Q_ENUM_NS(TreasureCollect)

/// "TreasureWork" of "TreasureSpaceUnlock": a chest space opened for gems, or why not.
enum class TreasureSpaceUnlock { Unknown, Successful, GemLow, AlreadyOpen, LowLevel, Error };
Q_ENUM_NS(TreasureSpaceUnlock)

/// "CountingFirstVote": NeedDefend sends the accused to his defence, and any other word does not.
enum class FirstVote { Unknown, NeedDefend };
Q_ENUM_NS(FirstVote)

/// "EndGameAndShowRoles": the mafia won, and any other word says that the citizens did.
enum class Winner { Unknown, MafiaWinner };
Q_ENUM_NS(Winner)

/// The sign over the whole table.
enum class TableSign {
    Unknown,
    /// A role whose holder may not act.
    HandCuff,
    /// The detective's answer. Any other answer is read as a negative one, and shows no sign.
    Positive,
    Negative
};
Q_ENUM_NS(TableSign)

/// "ReactionResult": another player's reaction, or the answer to the player's own.
enum class Reaction { Unknown, ReceiveReaction, Successful, Error, ChargeLow };
Q_ENUM_NS(Reaction)

/// "ReportPlayerResult": the answer to a report made at the table.
enum class TableReport { Unknown, Submitted, Duplicate, WrongLeaveReport, CantFindTarget };
Q_ENUM_NS(TableReport)

/// How a classic exit vote ended for its defender; `Dc` is a defender who has left the table.
enum class ExitVote { Unknown, ReadyToGoingNight, SelectLastCard, Dc };
Q_ENUM_NS(ExitVote)

/// "RefereeWorks": what the referee asked for or is told, or why he was refused. Two refusals are spelled with a
/// hyphen.
enum class RefereeWork {
    Unknown,
    OpenCtr,
    OpenNightReportPanel,
    NewNightEvent,
    CloseNightReportPanel,
    TargetPlayerLeaveGame,
    FirstDoPause,
    CantKill_LowPlayerCount,
    CantKill_InDefenseTurn,
    CantReviveInChaos,
    AlreadyOrderPause,
    LimitPauseTime,
    CantSkipTurn
};
Q_ENUM_NS(RefereeWork)
constexpr bool SpellsHyphens(RefereeWork)
{
    return true;
}

/// "CollectLetterRewards": a letter's rewards were given; any other word says that they were given before.
enum class LetterRewards { Unknown, RewardClaimed };
Q_ENUM_NS(LetterRewards)

} // namespace Answers
