/*
 * Sends server messages to a signed-in client and checks what they change in the player, the keys
 * and the platform. Arguments are encrypted with the personal, system or game room keys, and a
 * message sealed with the wrong set is rejected as a whole. The session's own rows apply an
 * account before the handlers of a screen run, so a screen sees both the old and the new state.
 * Tests change the fixture's account or alliance and then log in or send a message, since the
 * client only knows what it has received.
 */
#include "session/Router.h"
#include "support/ClientFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SessionRowsTest : public ClientFixture
{
protected:
    /// The account with this many coins, as an argument.
    QString WithCoins(int coins) const
    {
        Classes::User changed = account;
        changed.Coin = coins;
        return Personal(changed);
    }
    QStringList MemberTags() const
    {
        QStringList tags;
        for (const auto& member : player.MyAlliance().Members)
            tags.append(member.UserTag);
        return tags;
    }
    // Alliance messages are sealed with the system keys, unlike the account messages, which use
    // the personal ones.
    void AllianceWork(const char* kind, const QString& payload)
    {
        Receive("AllianceWork", {System(kind), System(payload)});
    }
};

TEST_F(SessionRowsTest, ALoginBringsAccountCataloguesAndVoice)
{
    // Appended to the one champion of the fixture, which makes three. Shirin, at index 1, is the
    // one that the choice by sex leaves out.
    champions += Json::Read<QList<Classes::Champions>>(
        uR"([{"NameEN": "Shirin", "Gender": "Female"}, {"NameEN": "Babak", "Gender": "Male"}])"_s);
    catalogues = Json::Read<Classes::AdditionalData>(uR"({"Treasures": [{"NameEn": "Wooden"}]})"_s);
    alliance.Name = u"Night owls"_s;

    SignIn();

    EXPECT_EQ(player.u().Tag, u"ME"_s);
    EXPECT_EQ(player.AllChampionsList().size(), 3);
    EXPECT_THAT(player.ChampionsListConsideringSex(), ElementsAre(champions[0], champions[2]));
    EXPECT_EQ(player.TreasureList().size(), 1);
    EXPECT_EQ(player.MyAlliance().Name, u"Night owls"_s);
    EXPECT_EQ(platform.userId, u"account-1"_s);
    EXPECT_TRUE(voice.IsInitialized());
}

TEST_F(SessionRowsTest, AFeatureFindsTheAccountAlreadyApplied)
{
    SignIn();
    QObject screen;
    QList<int> seen;
    // Registered after the login, as a screen would do. It reads 500 from the previous account and
    // 120 from the current one, so the new account is in place before this handler runs.
    services.router.On("ResultBuyChampion", screen,
                       [&](const Message&) { seen << player.PreviousAccount().Coin << player.u().Coin; });

    Receive("ResultBuyChampion", {Personal("Successful"), WithCoins(120)});

    EXPECT_THAT(seen, ElementsAre(500, 120));
}

TEST_F(SessionRowsTest, SomeAnswersApplyTheAccountOnlyOnSuccess)
{
    SignIn();
    // The wording decides, down to the case: unlocking a champion answers with a small s, and the
    // capitalised word does not count there. Joining an alliance also needs Open, because
    // ApplyJoin is only a request to join.
    const struct
    {
        const char* target;
        QString result;
        bool applies;
    } cases[] = {
        {"ResultUnlockChampion", Personal("successful"), true},
        {"ResultUnlockChampion", Personal("Successful"), false},
        {"ResultChangeAllianceBadge", Personal(Reply(u"Successful"_s)), true},
        {"ResultChangeAllianceBadge", Personal(Reply(u"Error"_s)), false},
        {"ResultJoinAlliance", Personal(Reply(u"Successful"_s, u"Open"_s)), true},
        {"ResultJoinAlliance", Personal(Reply(u"Successful"_s, u"ApplyJoin"_s)), false},
        {"ResultJoinAlliance", Personal(Reply(u"Error"_s, u"Open"_s)), false},
        {"NewLetter", Personal("Gift"), false}, // No menu is loaded.
    };
    int coins = 0;
    for (const auto& row : cases) {
        // Each row sends its own number of coins, 1 to 8, so equal coins below can only mean that
        // this row's account was applied.
        Receive(row.target, {row.result, WithCoins(++coins), Personal(alliance)});
        EXPECT_EQ(player.u().Coin == coins, row.applies) << "case " << coins;
    }
}

TEST_F(SessionRowsTest, ADamagedMessageChangesNothingAndTheNextIsHandled)
{
    SignIn();
    // Five ways to fail: no argument, no base64, the wrong key set, JSON that breaks off after
    // decrypting well, and null.
    const QJsonArray damaged[] = {
        {}, {"not base64!"}, {System(account)}, {Personal("{\"Coin\": ")}, {QJsonValue::Null}};
    for (const QJsonArray& arguments : damaged) {
        Receive("UpdateUserData", arguments);
        // Compares the whole account, so a half-applied message would show as well.
        EXPECT_EQ(player.u(), account);
    }

    Receive("UpdateUserData", {WithCoins(7)});
    EXPECT_EQ(player.u().Coin, 7);
}

TEST_F(SessionRowsTest, AFramePurchaseReachesItsScreenEvenWithoutTheSchedule)
{
    SignIn();
    QObject screen;
    bool isAnswered = false;
    services.router.On("ResultBoaChatFrame", screen, [&](const Message&) { isAnswered = true; });

    // The schedule in the first argument is empty. An error over it would end the message, and the
    // screen behind it would wait for its answer for good.
    Receive("ResultBoaChatFrame", {Personal("{}"), Personal(Reply(u"CoinLow"_s)), Personal(account)});

    EXPECT_TRUE(isAnswered);
}

TEST_F(SessionRowsTest, TheFirstDeviceIdStays)
{
    account.Did = u"first"_s;
    SignIn();
    account.Did = u"second"_s;

    // The rest of the account may change, but a device id once received is kept.
    Receive("UpdateUserData", {Personal(account)});

    EXPECT_EQ(player.u().Did, u"first"_s);
}

TEST_F(SessionRowsTest, ARefusedHandshakeLeavesTheSystemKeysUnusable)
{
    Connect();
    EXPECT_EQ(keys.Decrypt(System("text"), Utility::Sm::System), u"text"_s);

    // A verdict other than success takes away the system keys only. Personal messages still have
    // to be read, as the check below shows.
    ReceiveVerdict(Reply(u"Update"_s));

    EXPECT_EQ(keys.Decrypt(Personal("text"), Utility::Sm::Personal), u"text"_s);
    EXPECT_THROW(keys.Decrypt(System("text"), Utility::Sm::System), WireError);
}

TEST_F(SessionRowsTest, ARunningGameBringsItsKeysIdAndScenario)
{
    using enum Enums::GameScenarioEnum;
    SignIn();
    const std::pair<const char*, Enums::GameScenarioEnum> cases[] = {{"3", Ranger}, {"7", MaskOfTruth}, {"1", Classic}};
    for (const auto& [number, scenario] : cases) {
        // Empties the game room keys, so that the text below can be decrypted only with the keys
        // this message brings.
        keys.SetGameRoom({}, {});
        // The room's key and iv travel under the personal keys, and the last argument picks the
        // scenario by number.
        Receive("ResultGetAssetBundlesData", {Personal("Successful"), Personal("[]"), Personal("True"), Personal("g-9"),
                                              Personal(gameRoomKey), Personal(gameRoomIv), Personal(number)});
        EXPECT_EQ(player.targetScenario(), scenario);
        EXPECT_EQ(player.GameId(), u"g-9"_s);
        EXPECT_EQ(keys.Decrypt(GameRoom("text"), Utility::Sm::GameRoom), u"text"_s);
    }
}

TEST_F(SessionRowsTest, FriendshipsFollowTheServer)
{
    account.Relationships.FriendRequestSent = QStringList{u"A"_s, u"B"_s};
    SignIn();
    const auto change = [this](const char* kind, const char* tag) {
        Receive("FriendshipsChanged", {Personal(kind), Personal(tag)});
    };

    // C and D ask, and C withdraws, which leaves D among the received. Blocking A also drops the
    // request sent to A, leaving B. E becomes a friend without having been in either list.
    change("NewFriendRequest", "C");
    change("NewFriendRequest", "D");
    change("FriendshipCancelled", "C");
    change("InBlockList", "A");
    change("FriendshipConfirm", "E");

    const Classes::Relationships& relations = player.u().Relationships;
    EXPECT_THAT(relations.FriendRequestSent, ElementsAre(u"B"_s));
    EXPECT_THAT(relations.FriendRequestReceived, ElementsAre(u"D"_s));
    ASSERT_EQ(relations.Friends.size(), 1);
    EXPECT_EQ(relations.Friends[0].Tag, u"E"_s);
}

TEST_F(SessionRowsTest, TheAllianceFollowsItsMembersUntilThePlayerIsOut)
{
    account.Alliance.AllianceId = u"a-1"_s;
    alliance = Json::Read<Classes::AllianceClass>(uR"({"Name": "Old", "Members": [{"UserTag": "ME", "Rank": 1}]})"_s);
    SignIn();

    AllianceWork("NewMemberJoined", uR"({"UserTag": "A"})"_s);
    AllianceWork("NewMemberJoined", uR"({"UserTag": "B"})"_s);
    AllianceWork("AllyMemberLeaved", uR"({"UserTag": "A"})"_s);
    AllianceWork("AllyMemberRankUp", uR"({"UserTag": "ME", "Rank": 3})"_s);
    // Nobody with this tag is a member, so the change of rank must neither add one nor end in an
    // error.
    AllianceWork("AllyMemberRankUp", uR"({"UserTag": "Stranger", "Rank": 2})"_s);
    // Only the name is sent; the members checked next must survive the change.
    AllianceWork("ChangeData", uR"({"Name": "New"})"_s);
    EXPECT_THAT(MemberTags(), ElementsAre(u"ME"_s, u"B"_s));
    EXPECT_EQ(player.GetAllianceRank(), Enums::AllyRank::R3);
    EXPECT_EQ(player.MyAlliance().Name, u"New"_s);

    // The same event removes another member from the list, but with the player's own tag it clears
    // the whole alliance, the id in the account and the rank.
    AllianceWork("AllyMemberKickedOut", uR"({"UserTag": "ME"})"_s);
    EXPECT_EQ(player.MyAlliance(), Classes::AllianceClass{});
    EXPECT_TRUE(player.u().Alliance.AllianceId.isEmpty());
    EXPECT_EQ(player.GetAllianceRank(), Enums::AllyRank::R1);
}

TEST_F(SessionRowsTest, ANewPushTokenIsSentIfItComesWithinTwentySeconds)
{
    SignIn();
    // The time runs from the login: 19s is still within the twenty, and the 21s of the next test
    // are not.
    clock.Advance(19s);
    platform.DeliverPushToken(u"token"_s);
    ASSERT_EQ(Sent("UpdateNtf").size(), 1);
    EXPECT_EQ(Sent("UpdateNtf")[0].Personal(0), u"token"_s);

    ClearSent();
    // The server already knows this token, so the login must not send it again.
    account.Ntf = u"token"_s;
    ReceiveLogin();
    EXPECT_THAT(SentMethods(), IsEmpty());
}

TEST_F(SessionRowsTest, ALatePushTokenIsNotSent)
{
    SignIn();
    clock.Advance(21s);
    platform.DeliverPushToken(u"token"_s);

    EXPECT_THAT(SentMethods(), IsEmpty());
}

TEST_F(SessionRowsTest, TheActiveChampionFallsBackToTheFirstOwnedThenToADefault)
{
    // In the first row B is active and its theme y is enabled. In the second nobody is active and
    // no theme is enabled, so the first of each is taken: A/x. With no champion at all both halves
    // become Default.
    const std::pair<QString, QString> cases[] = {
        {uR"([{"NameEN": "A"}, {"NameEN": "B", "State": "Active",
              "CollectedThemes": [{"Name": "x"}, {"Name": "y", "Status": "Enable"}]}])"_s,
         u"B/y"_s},
        {uR"([{"NameEN": "A", "CollectedThemes": [{"Name": "x"}]}, {"NameEN": "B"}])"_s, u"A/x"_s},
        {u"[]"_s, u"Default/Default"_s},
    };
    for (const auto& [owned, fullName] : cases) {
        account.Champions = Json::Read<QList<Classes::ChampionDetails>>(owned);
        // Signing in again on each round is what brings the new list to the player.
        SignIn();
        EXPECT_EQ(player.ActiveChamp().FullName, fullName);
    }
}

} // namespace
