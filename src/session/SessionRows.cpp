/*
 * Registers rows with the router that copy the contents of server messages into the key sets, the
 * player's data and the schedules. The constructor does all the registering, partly from tables of
 * message name and argument index. The handshake's row installs the Personal pair first, since
 * arguments read as Personal depend on it; a successful login then fills in the account and the
 * catalogues and emits signedIn. A key pair for Personal or the game room is tried out before it
 * is stored. The push token is awaited in a flow of its own, so that login does not wait for it.
 */
#include "session/SessionRows.h"

#include "core/Await.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "platform/Platform.h"
#include "session/AllianceRows.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/SceneLoader.h"
#include "session/Schedules.h"
#include "wire/Answers.h"
#include "wire/KeySets.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

using Enums::GameScenarioEnum;

namespace {

// The longest that CheckNtfWithTimeOut waits for a token that the platform does not have yet.
constexpr auto kPushTokenPatience = 20s;

// A message name with the zero-based index of the argument to read: {"ResultBuyChampion", 1} means
// that its second argument is the account.
struct ArgumentRow
{
    const char* target;
    int index;
};

/// Messages that always carry the account, and where.
constexpr ArgumentRow kAccountRows[] = {
    {"UpdateUserData", 0},
    {"UserSchedules", 0},
    {"ResultCheckLevelUp", 1},
    {"ResultChangeName", 0},
    {"ResultChangeNormalAvatar", 0},
    {"ResultBoaAvatarFrame", 2},
    {"ResultBoaChatFrame", 2},
    {"ResultGiftCode", 0},
    {"ResultBuyChampion", 1},
    {"ResultUpgradeChampion", 1},
    {"ResultActivateChampion", 1},
    {"ResultBuyChampionTheme", 1},
    {"ResultEnableChampionTheme", 1},
    {"ResultChargeChampionReaction", 1},
    {"ResultShoppingStore", 1},
    {"ResultCollectRewardWeek", 1},
    {"TreasureWork", 1},
    {"ResultFrRequest", 0},
    {"ResultFriendlyRelations", 0},
    {"ResultBlocksRelations", 0},
    {"CollectLetterRewards", 0},
};

/// Messages that carry the server's time, followed by its day.
constexpr ArgumentRow kScheduleRows[] = {{"UserSchedules", 1}, {"ResultBoaAvatarFrame", 3}, {"ResultBoaChatFrame", 3}};

/// Throws for a pair that cannot encipher. Once taken, it would throw at the player's next tap instead.
void RequireUsable(const QString& key, const QString& iv)
{
    // The trial uses a key set of its own, so a pair that throws here leaves the live keys as they
    // were.
    KeySets trial;
    trial.SetPersonal(key, iv);
    trial.Encrypt({}, Utility::Sm::Personal);
}

// Checks before it stores: if the pair is unusable, the exception leaves the earlier game room
// keys in place.
void TakeGameKeys(KeySets& keys, const QString& key, const QString& iv)
{
    RequireUsable(key, iv);
    keys.SetGameRoom(key, iv);
}

GameScenarioEnum RunningScenario(const QString& text)
{
    // Text that is no number becomes 0 and is then judged like any other value. The cast accepts
    // every integer, so the check below is what keeps unlisted values out.
    const auto scenario = static_cast<GameScenarioEnum>(text.toInt());
    const bool isKnown = scenario == GameScenarioEnum::Classic || scenario == GameScenarioEnum::Ranger;
    return isKnown ? scenario : GameScenarioEnum::MaskOfTruth;
}

} // namespace

SessionRows::SessionRows(const Parts& parts)
    : m_parts(parts)
{
    On("ResultCheckServer", &SessionRows::OnCheckServer);
    On("ResultGetUser", &SessionRows::OnGetUser);
    On("ResultGetAssetBundlesData", &SessionRows::OnBundlesData);
    On("UpdateGuides", &SessionRows::OnGuides);
    On("NewLetter", &SessionRows::OnNewLetter);
    On("FriendshipsChanged", &SessionRows::OnFriendshipsChanged);
    RegisterAccountRows();
    RegisterGameKeyRows();
    RegisterAllianceRows(parts.router, *this, parts.player, parts.scenes);
}

bool SessionRows::IsRefusal(const QString& checkServerResult)
{
    using enum Answers::ServerCheck;
    const Answers::ServerCheck verdict = Words::Of<Answers::ServerCheck>(checkServerResult);
    return verdict == Banned || verdict == PermanentBan || verdict == Update;
}

// Binds `this` to the member function, which leaves the router a callable that takes the message
// alone.
void SessionRows::On(QAnyStringView target, void (SessionRows::*row)(const Message&))
{
    m_parts.router.On(target, *this, std::bind_front(row, this));
}

void SessionRows::RegisterAccountRows()
{
    Router& router = m_parts.router;
    for (const ArgumentRow& row : kAccountRows)
        router.On(row.target, *this, [this, row](const Message& message) { ApplyAccount(message, row.index); });

    for (const ArgumentRow& row : kScheduleRows) {
        // These targets also stand in kAccountRows. InitSchedules plans from the account, so it
        // has to run once the new account is applied. For "UserSchedules" the time is argument 1
        // and the day argument 2.
        router.After(row.target, *this, [this, row](const Message& message) {
            const QDateTime time = Dates::Parse(message.Personal(row.index));
            // Thrown before InitSchedules is called, so an unreadable time does not replace the
            // current plan.
            if (!time.isValid())
                throw WireError("the server's time is no date");
            m_parts.schedules.InitSchedules(time, message.Personal(row.index + 1));
        });
    }

    // The account in argument 1 is read only when the unlock succeeded; with any other answer the
    // player's data stays as it is.
    router.On("ResultUnlockChampion", *this, [this](const Message& message) {
        if (Words::Of<Answers::ChampionUnlock>(message.Personal(0)) == Answers::ChampionUnlock::successful)
            ApplyAccount(message, 1);
    });
    router.On("ResultReferralCode", *this, [this](const Message& message) {
        m_parts.player.SetUserReferralData(message.Personal<Classes::ReferralData>(0));
    });
    // The comparison is exact and works both ways: "True" turns admin mode on, and any other text,
    // "true" included, turns it off.
    router.On("ADWork", *this,
              [this](const Message& message) { m_parts.player.SetAdminMode(message.Personal(0) == u"True"); });
}

void SessionRows::RegisterGameKeyRows()
{
    Router& router = m_parts.router;
    for (const char* target : {"StartLoadingGameScene", "StartLoadingRankedGame"}) {
        // Here the room's pair is read as System arguments, unlike for spectators and referees
        // below, who get theirs as Personal ones.
        router.On(target, *this,
                  [this](const Message& message) { TakeGameKeys(m_parts.keys, message.System(0), message.System(1)); });
    }
    // A second row for the same target: the loop above has given it one for the keys, and this one
    // adds the game's id from argument 3.
    router.On("StartLoadingRankedGame", *this,
              [this](const Message& message) { m_parts.player.SetGameId(message.System(3)); });

    for (const char* target : {"SpectatorLoadingGameScene", "RefereeLoadingGameScene"}) {
        router.On(target, *this, [this](const Message& message) {
            TakeGameKeys(m_parts.keys, message.Personal(0), message.Personal(1));
            m_parts.player.SetGameId(message.Personal(3));
        });
    }
}

void SessionRows::ApplyAccount(const Message& message, int index)
{
    m_parts.player.UpdateData(message.Personal<Classes::User>(index));
}

void SessionRows::OnCheckServer(const Message& message)
{
    const QString key = KeySets::FromHandshake(message.Raw(2));
    const QString iv = KeySets::FromHandshake(message.Raw(3));
    RequireUsable(key, iv);
    // Has to come before the verdict is read, because the verdict is itself a Personal argument.
    m_parts.keys.SetPersonal(key, iv);
    if (IsRefusal(message.Personal<Classes::CallBackResult>(0).Result))
        return;
    // Read only after the check for a refusal, since a refusal does not bring these arguments.
    m_parts.keys.SetSystem(message.Raw(4), message.Raw(5));
    m_parts.player.SetImageBases(message.Raw(7), message.Raw(8));
}

void SessionRows::OnGetUser(const Message& message)
{
    // Any answer but Logged ends here, before the player's data is touched and without signedIn.
    if (Words::Of<Answers::Login>(message.Personal<Classes::CallBackResult>(0).Result) != Answers::Login::Logged)
        return;

    PlayerInfo& player = m_parts.player;
    ApplyAccount(message, 1);
    player.SetCatalogues(message.Personal<Classes::AdditionalData>(2));
    player.SetUserReferralData(message.Personal<Classes::ReferralData>(5));
    player.SetShopData(message.Personal<Classes::UserShopData>(3));
    player.SetChampions(message.Personal<QList<Classes::Champions>>(4));
    player.SetMyAlliance(message.Personal<Classes::AllianceClass>(6));
    // Started after ApplyAccount, because the flow compares the token with the account's Ntf. It
    // may wait up to kPushTokenPatience, and signedIn does not wait with it.
    m_pushTokenWait.Restart(CheckNtfWithTimeOut());
    m_parts.platform.SetUserId(player.u().Id);
    // Comes last, so that listeners find everything above in place.
    emit signedIn();
}

void SessionRows::OnBundlesData(const Message& message)
{
    // Without the exact text "True" the later arguments are not read, and the game's id, keys and
    // scenario stay as they are.
    if (message.Personal(2) != u"True")
        return;
    m_parts.player.SetGameId(message.Personal(3));
    TakeGameKeys(m_parts.keys, message.Personal(4), message.Personal(5));
    m_parts.player.SetTargetScenario(RunningScenario(message.Personal(6)));
}

void SessionRows::OnGuides(const Message& message)
{
    // Works on a copy: what the message does not bring keeps its value, and the player gets the
    // four new lists in one step.
    Classes::AdditionalData catalogues = m_parts.player.Catalogues();
    catalogues.AvatarFrames = message.Personal<QList<Classes::Frames>>(0);
    catalogues.ChatFrames = message.Personal<QList<Classes::Frames>>(1);
    catalogues.StickersGroup = message.Personal<QList<Classes::StickersGroup>>(2);
    catalogues.Leagues = message.Personal<QList<Classes::Leagues>>(3);
    m_parts.player.SetCatalogues(catalogues);
}

void SessionRows::OnNewLetter(const Message& message)
{
    // Outside the menu the letter is ignored altogether, its account and any news of a chat ban
    // included.
    if (m_parts.scenes.ActiveScene() != SceneLoader::Scene::Menu)
        return;
    ApplyAccount(message, 1);
    if (Words::Of<Answers::LetterNews>(message.Personal(0)) == Answers::LetterNews::ProhibitedChat)
        m_parts.schedules.CheckUserSchedules();
}

void SessionRows::OnFriendshipsChanged(const Message& message)
{
    using enum Answers::FriendshipChange;
    const Answers::FriendshipChange kind = Words::Of<Answers::FriendshipChange>(message.Personal(0));
    // These two kinds bring the whole account in argument 1. The others bring at most a tag, so
    // the account is edited in place below.
    if (kind == FriendshipBreak || kind == FriendshipRejected) {
        ApplyAccount(message, 1);
        return;
    }

    m_parts.player.EditAccount([&](Classes::User& account) {
        Classes::Relationships& relations = account.Relationships;
        switch (kind) {
        case CantFindRequest:
        case FriendshipCancelled:
        case InBlockList: {
            const QString tag = message.Personal(1);
            // The tag is taken out of both lists, so it does not matter which side sent the
            // request. Removing a tag that is not there does nothing.
            relations.FriendRequestSent.removeAll(tag);
            relations.FriendRequestReceived.removeAll(tag);
            break;
        }
        case FriendshipConfirm: {
            Classes::Friends newFriend;
            newFriend.Tag = message.Personal(1);
            newFriend.NextFlip = u""_s;
            relations.Friends.append(newFriend);
            break;
        }
        case NewFriendRequest:
            relations.FriendRequestReceived.append(message.Personal(1));
            break;
        case FriendshipBreak: // Their account came with them.
        case FriendshipRejected:
        case Unknown:
            break;
        }
    });
}

// Waits only if the platform has no token yet, until one arrives or the deadline passes, then
// sends it if it differs from the account's.
Task<> SessionRows::CheckNtfWithTimeOut()
{
    Platform& platform = m_parts.platform;
    if (platform.PushToken().isEmpty()) {
        CancelSource deadline;
        Scope timer;
        // The callback refers to `deadline`, which is therefore declared before `timer` and
        // outlives it.
        m_parts.clock.After(timer, kPushTokenPatience, [&deadline] { deadline.Cancel(); });
        co_await NextSignal(&platform, &Platform::pushTokenReceived, deadline.Token());
    }

    // Read afresh, because the wait may have ended with or without a token. An empty one is not
    // sent, nor is one that the account already has.
    const QString token = platform.PushToken();
    if (!token.isEmpty() && token != m_parts.player.u().Ntf)
        m_parts.connection.Send("UpdateNtf", {m_parts.connection.Personal(token)});
}
