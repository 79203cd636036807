#include "wire/Json.h"
#include "support/Testing.h"
#include "wire/records/Account.h"
#include "wire/records/Chat.h"
#include "wire/records/Connection.h"
#include "wire/records/Table.h"

#include <QUuid>

namespace Classes {

/// One field of every kind, in an order that needs padding.
struct Sample
{
    WIRE_RECORD(Sample)
    WIRE_FIELD(bool, Flag)
    WIRE_FIELD(qint64, Big)
    WIRE_FIELD(int, Count)
    WIRE_FIELD(QString, Text)
    WIRE_FIELD(float, Ratio)
    WIRE_FIELD(QUuid, Id)
    WIRE_FIELD(Enums::PlayerState, State)
    WIRE_FIELD(QDateTime, When)
    WIRE_FIELD(QList<int>, Numbers)
    WIRE_FIELD(Classes::Relationships, Nested)
};

} // namespace Classes

struct WithPlainMember
{
    WIRE_RECORD(WithPlainMember)
    int unmapped = 0;
    WIRE_FIELD(int, Count)
};

using Classes::Sample;

TEST(Json, ReadsAndWritesEveryKindOfField)
{
    const QString text =
        uR"({"Flag":true,"Big":9007199254740993,"Count":-2147483648,"Text":"ش\"\\\u000a😀","Ratio":0.1,)"
        uR"("Id":"0f8fad5b-d9cb-469f-a165-70867728950e","State":4,"When":"2025-03-07T13:05:09.250","Numbers":[3,1],)"
        uR"("Nested":{"Friends":[{"Tag":"a","NextFlip":""},{"Tag":"b","NextFlip":null}],"Blocks":["x",null,""],)"
        uR"("FriendRequestSent":[],"FriendRequestReceived":[]}})"_s;
    const Sample expected{true,
                          9007199254740993,
                          std::numeric_limits<int>::min(),
                          u"ش\"\\\n😀"_s,
                          0.1F,
                          QUuid(u"0f8fad5b-d9cb-469f-a165-70867728950e"),
                          Enums::PlayerState::InGame,
                          QDateTime({2025, 3, 7}, {13, 5, 9, 250}),
                          {3, 1},
                          {.Friends = {{u"a"_s}, {u"b"_s}}, .Blocks = {u"x"_s, {}, {}}}};

    const auto sample = Json::Read<Sample>(text);
    EXPECT_TRUE(sample == expected);
    EXPECT_EQ(Json::Write(sample), text);
}

TEST(Json, NamesAndTagsAreReadOnOneLine)
{
    const auto packet = Json::Read<Classes::ChatPacket>(
        uR"({"UserName":"Ali\n\nشماره ۳ کشته شد","UserTag":"t\r\ng\u2028","AllianceTag":"a\u000bb\u0085c","Message":"1\n2"})"_s);
    EXPECT_EQ(packet.UserName, u"Ali شماره ۳ کشته شد"_s);
    EXPECT_EQ(packet.UserTag, u"t g "_s);
    EXPECT_EQ(packet.AllianceTag, u"a b c"_s);
    EXPECT_EQ(packet.Message, u"1\n2"_s);

    const auto nested = Json::Read<Classes::Relationships>(uR"({"Friends":[{"Tag":"x\ny"}]})"_s);
    EXPECT_EQ(nested.Friends.value(0).Tag, u"x y"_s);
}

TEST(Json, WhatIsAbsentNullOrUnknownLeavesTheDefault)
{
    for (const QString& text : {u"{}"_s, u"null"_s, uR"({"Text":null,"Numbers":null,"Nested":null})"_s,
                                uR"({"count":3,"Other":{"Count":4}})"_s, Json::Write(Sample{})})
        EXPECT_TRUE(Json::Read<Sample>(text) == Sample{}) << text.toStdString();
}

TEST(Json, AValueThatDoesNotFitFailsTheWholeRecord)
{
    for (const char* text : {"",
                             "{",
                             "{},{}",
                             "{}],[{}",
                             "[]",
                             R"({"Flag":1})",
                             R"({"Count":"1"})",
                             R"({"Count":1.5})",
                             R"({"Count":null})",
                             R"({"Count":2147483648})",
                             R"({"Big":1e30})",
                             R"({"Text":5})",
                             R"({"Ratio":"1"})",
                             R"({"Ratio":1e39})",
                             R"({"Id":"0f8fad5b"})",
                             R"({"State":"Flying"})",
                             R"({"When":"soon"})",
                             R"({"Numbers":{}})",
                             R"({"Numbers":[1,"2"]})",
                             R"({"Nested":[]})"})
        EXPECT_THROW(Json::Read<Sample>(QByteArray(text)), WireError) << text;
}

TEST(Json, WhatIsReadAtTheEndsOfARangeCanBeWrittenAgain)
{
    for (const char* text : {R"({"When":"9999-12-31T23:59:59-14:00"})", R"({"When":"0001-01-01T00:01:00+14:00"})",
                             R"({"Text":"\ud83d0😀"})", R"({"Text":"\ufeff"})", R"({"Ratio":3.4028234e38})"}) {
        const auto sample = Json::Read<Sample>(QByteArray(text));
        EXPECT_TRUE(Json::Read<Sample>(Json::Write(sample)) == sample) << text;
    }
}

TEST(Json, AnErrorNamesTheFieldButNotItsValue)
{
    EXPECT_THAT([] { Json::Read<Classes::User>(uR"({"Level":{"Decimal":"secret"}})"_s); },
                testing::ThrowsMessage<WireError>(testing::StrEq("Level: Decimal: not a whole number")));
}

TEST(Json, ValuesTravelOnTheirOwnToo)
{
    using Enums::GameScenarioEnum;
    EXPECT_EQ(Json::Read<GameScenarioEnum>(u"3"_s), GameScenarioEnum::Ranger);
    EXPECT_EQ(Json::Read<GameScenarioEnum>(uR"("MaskOfTruth")"_s), GameScenarioEnum::MaskOfTruth);
    EXPECT_EQ(int(Json::Read<GameScenarioEnum>(u"9"_s)), 9);
    EXPECT_TRUE(Json::Read<bool>(u"True"_s));
    EXPECT_EQ(Json::Read<QList<Classes::GamePlayerData>>(uR"([{},{"Position":7}])"_s).at(1).Position, 7);
    EXPECT_EQ(Json::Write(QStringList{u"id"_s, u"2"_s}), uR"(["id","2"])"_s);
    EXPECT_THROW(Json::Write(qQNaN()), WireError);
}

TEST(Json, RequestsCarryEveryKeyWithNullForWhatIsUnset)
{
    const Classes::LogRegData handshake{
        .RequestType = u"CheckServer"_s, .Did = u"d"_s, .LoginData = {.Phone = u"09"_s}};
    const QString json = uR"({"RequestType":"CheckServer","Did":"d","DeviceModel":null,"OperatingSystem":null,)"
                         uR"("RegisterData":{"Gender":null,"AgeYear":null},)"
                         uR"("LoginData":{"Phone":"09","Password":null,"OtpCode":null}})"_s;
    const QString wrapped = Utility::SerializeObject(handshake, true);
    EXPECT_EQ(QByteArray::fromBase64(wrapped.toLatin1()), json.toUtf8());
    EXPECT_TRUE(Utility::DeserializeObject<Classes::LogRegData>(wrapped, true) == handshake);
    EXPECT_THROW(Utility::DeserializeObject<Classes::LogRegData>(json, true), WireError);

    Classes::CreateAllianceData change;
    EXPECT_TRUE(Json::Write(change).endsWith(uR"("AllianceFlag":null})"));
    change.AllianceFlag.Badge = u"b"_s;
    EXPECT_TRUE(Json::Write(change).endsWith(uR"("AllianceFlag":{"Flag":null,"FlagColor":null,"Badge":"b"}})"));
}

TEST(Json, RefusesARecordWithAMemberThatIsNoField)
{
    EXPECT_THROW(Json::Write(WithPlainMember{}), std::logic_error);
}

#include "JsonTest.moc"
