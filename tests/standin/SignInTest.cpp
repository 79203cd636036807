/*
 * Walks through the ways into the server: registering, signing in by device, by phone and password
 * or by one-time code, and being refused. A visitor first calls CheckServer, whose answer names
 * the way in that is open, and then CheckPlayers, which carries it out and returns the account.
 * Accounts, codes and bans live in the server, so they outlast a reopened connection, and tests
 * reach them through the server's features.
 */
#include "StandinFixture.h"
#include "core/Dates.h"
#include "standin/content/Catalogue.h"
#include "standin/signin/Accounts.h"
#include "standin/signin/Handshake.h"
#include "standin/signin/OneTimeCodes.h"

using namespace Standin;
using testing::ElementsAre;

namespace {

class StandinSignIn : public StandinFixture
{
protected:
    // The code itself is read from the server, not from the answer. Each call counts towards the
    // daily limit and supersedes the code sent before.
    QString RequestCode()
    {
        EXPECT_EQ(ResultOf(visitor.SendOtpLogin(phone)), u"OtpSend"_s);
        return server.Get<OneTimeCodes>().Latest(phone);
    }

    // The empty second field is the password, which this way in does not need.
    Message EnterCode(const QString& code) { return visitor.CheckPlayers(u"LoginWithOtp"_s, {phone, {}, code}); }

    const QString phone = Accounts::kVeteranPhone;
};

} // namespace

TEST_F(StandinSignIn, RegistersAnAccountThatFitsTheCatalogueAndRemembersTheDevice)
{
    EXPECT_EQ(ResultOf(visitor.CheckServer()), u"LogOrReg"_s);
    const Message answer = visitor.CheckPlayers(u"Register"_s, {}, {u"Female"_s, u"1375"_s});
    ASSERT_EQ(ResultOf(answer), u"Logged"_s);
    EXPECT_EQ(answer.Personal<Classes::CallBackResult>(0).Data, u"Register"_s);
    EXPECT_EQ(answer.Count(), 7);

    const auto user = answer.Personal<Classes::User>(1);
    const auto catalogues = answer.Personal<Classes::AdditionalData>(2);
    EXPECT_EQ(user.AgeYear, 1375);
    // The parts of one answer must agree: the character has to be among the champions sent along
    // and of the chosen gender, and the picture, named before the comma, among the avatars.
    EXPECT_THAT(answer.Personal<QList<Classes::Champions>>(4),
                testing::Contains(testing::AllOf(testing::Field(&Classes::Champions::NameEN, user.Character),
                                                 testing::Field(&Classes::Champions::Gender, u"Female"_s))));
    EXPECT_THAT(catalogues.Avatars, testing::Contains(testing::Field(&Classes::PurchasableAvatars::NameEn,
                                                                     user.ProfilePicture.section(u',', 0, 0))));
    EXPECT_EQ(user.Cup.LeagueName, catalogues.Leagues.first().LeaguesNameEn);

    // On a new connection the device alone is enough to find the account, and registering again
    // from it is refused.
    visitor.hub.Open({});
    EXPECT_EQ(ResultOf(visitor.CheckServer()), u"LoginWithDid"_s);
    EXPECT_EQ(visitor.CheckPlayers(u"LoginWithDid"_s).Personal<Classes::User>(1), user);
    EXPECT_EQ(ResultOf(visitor.CheckPlayers(u"Register"_s, {}, {u"Male"_s, u"1375"_s})), u"ExistAccount"_s);
}

TEST_F(StandinSignIn, ANewAccountWearsTheFaceOfTheCardChosen)
{
    // The cards show Kaveh and Shirin; these pictures are their faces.
    const std::pair<QString, QString> cases[] = {{u"Male"_s, u"normal_male_3,null"_s},
                                                 {u"Female"_s, u"normal_female_1,null"_s},
                                                 {u"Male"_s, u"normal_male_3,null"_s},
                                                 {u"Female"_s, u"normal_female_1,null"_s}};
    int device = 1;
    for (const auto& [gender, picture] : cases) {
        // Each round needs a fresh device, since a known one would be answered with ExistAccount.
        // Both pairs appear twice, so a picture that varied from one account to the next would
        // show up.
        Visitor newcomer{server, u"device-new-%1"_s.arg(++device)};
        EXPECT_EQ(newcomer.Register(gender).ProfilePicture, picture) << gender.toStdString();
    }
}

TEST_F(StandinSignIn, RefusesWhatItCannotVouchFor)
{
    struct Case
    {
        QString result;
        QString type;
        Classes::LoginDataClass login;
        Classes::RegisterDataClass answers;
    };
    visitor.CheckServer();
    // Members left out stay empty, which is what several cases rely on: LoginWithOtp with just a
    // phone lacks the code. All cases share one connection, so a refusal must leave it usable but
    // not signed in.
    for (const Case& c : QList<Case>{{u"DidIsWrong"_s, u"LoginWithDid"_s},
                                     {u"GenderNull"_s, u"Register"_s, {}, {{}, u"1375"_s}},
                                     {u"RegisterError"_s, u"Register"_s, {}, {u"Male"_s, u"old"_s}},
                                     {u"EmptyPhoneOrPassword"_s, u"AutoLoginWithPp"_s, {phone}},
                                     {u"WrongPp"_s, u"AutoLoginWithPp"_s, {phone, u"guess"_s}},
                                     {u"InvalidPhoneNumber"_s, u"LoginWithOtp"_s, {u"09129999999"_s}},
                                     {u"InvalidRequest"_s, u"LoginWithOtp"_s, {phone}},
                                     {u"UnknownRequest"_s, u"Open sesame"_s}}) {
        EXPECT_EQ(ResultOf(visitor.CheckPlayers(c.type, c.login, c.answers)), c.result);
        EXPECT_FALSE(visitor.hub.ServerSide()->IsSignedIn());
    }
    EXPECT_EQ(ResultOf(visitor.SendOtpLogin(u"0912"_s)), u"InvalidPhone"_s);
    EXPECT_EQ(ResultOf(visitor.SendOtpLogin(u"09129999999"_s)), u"NeedRegister"_s);
}

TEST_F(StandinSignIn, AnAnnouncedCodeSignsInOnceAndYieldsAPasswordForNextTime)
{
    QString announced;
    QObject::connect(&server, &Server::announced, &visitor.seen, [&](const QString& line) { announced = line; });
    visitor.CheckServer();
    const QString code = RequestCode();
    EXPECT_EQ(code.size(), 6);
    EXPECT_TRUE(announced.endsWith(code));

    const auto user = EnterCode(code).Personal<Classes::User>(1);
    EXPECT_EQ(ResultOf(EnterCode(code)), u"ExpiredCode"_s);

    visitor.hub.Open({});
    // CheckServer tells which way in would work but does not sign anyone in. A stale password
    // falls back to LogOrReg, and after the right one CheckPlayers must still follow.
    EXPECT_EQ(ResultOf(visitor.CheckServer({phone, u"stale"_s})), u"LogOrReg"_s);
    EXPECT_EQ(ResultOf(visitor.CheckServer({user.Phone, user.Password})), u"AutoLoginWithPp"_s);
    EXPECT_EQ(ResultOf(visitor.CheckPlayers(u"AutoLoginWithPp"_s, {user.Phone, user.Password})), u"Logged"_s);
}

TEST_F(StandinSignIn, CodesAreSupersededExpireAndRunOutForTheDay)
{
    visitor.CheckServer();
    const QString older = RequestCode();
    const QString latest = RequestCode();
    EXPECT_EQ(ResultOf(EnterCode(older)), u"NeedToUseLatestCode"_s);
    EXPECT_EQ(ResultOf(EnterCode(u"000000"_s)), u"InvalidOtpCode"_s);
    clock.Advance(OneTimeCodes::kLifetime + 1s);
    EXPECT_EQ(ResultOf(EnterCode(latest)), u"ExpiredCode"_s);

    // Two codes have gone out already, so counting starts at 2 and the loop brings the total up to
    // the limit. Were the limit 5, it would send three more, and the next request would be
    // refused.
    for (int sent = 2; sent < OneTimeCodes::kDailyLimit; ++sent)
        RequestCode();
    EXPECT_EQ(ResultOf(visitor.SendOtpLogin(phone)), u"OtpLimitToday"_s);
    clock.Advance(24h);
    EXPECT_EQ(ResultOf(EnterCode(RequestCode())), u"Logged"_s);
}

TEST_F(StandinSignIn, ASecondConnectionDisplacesTheFirst)
{
    Classes::User& user = visitor.Register();
    // Set on the server's record, because the last visitor signs in by phone and password from
    // another device.
    user.Phone = u"09121111111"_s;

    Visitor sameDevice(server, u"device-1"_s);
    sameDevice.CheckServer();
    sameDevice.CheckPlayers(u"LoginWithDid"_s);
    Visitor otherDevice(server, u"device-2"_s);
    otherDevice.CheckServer();
    otherDevice.CheckPlayers(u"AutoLoginWithPp"_s, {user.Phone, user.Password});

    // The reason arrives before the closing: duplicate_connection when the same device comes back,
    // Odl when another device takes over.
    EXPECT_THAT(visitor.seen.events.last(2), ElementsAre(u"duplicate_connection"_s, u"closed"_s));
    EXPECT_THAT(sameDevice.seen.events.last(2), ElementsAre(u"Odl"_s, u"closed"_s));
    EXPECT_EQ(server.PeerOf(user.Tag), otherDevice.hub.ServerSide());
}

TEST_F(StandinSignIn, ARefusalWithholdsTheSystemKeysAndTheLogin)
{
    Handshake& handshake = server.Get<Handshake>();
    const QDateTime end = clock.Now().addSecs(5400);

    handshake.Ban(u"توهین"_s, end);
    const Message ban = visitor.CheckServer();
    EXPECT_EQ(ResultOf(ban), u"Banned"_s);
    EXPECT_EQ(Dates::Parse(ban.Personal<Classes::CallBackResult>(0).Data2), end);
    ASSERT_EQ(ban.Count(), 5);
    EXPECT_TRUE(ban.Personal(4).startsWith(u"http://"));
    EXPECT_EQ(ResultOf(visitor.CheckPlayers(u"Register"_s, {}, {u"Male"_s, u"1375"_s})), u"InvalidRequest"_s);

    handshake.StartMaintenance(end);
    const Message maintenance = visitor.CheckServer();
    // Maintenance gives its end in Data, whereas a ban gives it in Data2.
    EXPECT_EQ(Dates::Parse(maintenance.Personal<Classes::CallBackResult>(0).Data), end);
    EXPECT_EQ(maintenance.Count(), 9);

    handshake.Admit();
    EXPECT_EQ(ResultOf(visitor.CheckServer()), u"LogOrReg"_s);
}

TEST_F(StandinSignIn, SettingsFitTheClientThatAsks)
{
    Classes::GameSettingsClass& settings = server.Get<Catalogue>().settings;
    settings.VoiceService.ZunVoiceConfig.Port = u"7000"_s;

    const auto sent = visitor.CheckServer().Personal<Classes::GameSettingsClass>(1);
    EXPECT_THAT(sent.GameVersion.LatestVersions, ElementsAre(42));
    EXPECT_EQ(sent.VersionChanges.first().GameVersion, u"4.2"_s);
    // Reading the argument has already decrypted the settings as a whole, and the port inside them
    // is encrypted once more with the same personal key.
    EXPECT_EQ(visitor.keys.Decrypt(sent.VoiceService.ZunVoiceConfig.Port, Utility::Sm::Personal), u"7000"_s);

    // The reference leads into the server's catalogue, so the next CheckServer already sends the
    // change.
    settings.GameVersion.LatestVersions = {50};
    EXPECT_THAT(visitor.CheckServer().Personal<Classes::GameSettingsClass>(1).GameVersion.LatestVersions,
                ElementsAre(50));
}
