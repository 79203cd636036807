/*
 * Pins down how records are read from JSON and written back. Reading has two ways, a quick pass
 * over the bytes and a slower one through a parsed document, and whatever the quick pass accepts
 * must come out as the document would give it. ExpectField compares the two for one text field,
 * and Outcome and ThroughDocument compare them for whole values, failures included. The remaining
 * tests go through Read and Write as callers do.
 */
#include "wire/Json.h"
#include "support/Testing.h"
#include "wire/Answers.h"
#include "wire/Reading.h"
#include "wire/Words.h"
#include "wire/records/Account.h"
#include "wire/records/Alliance.h"
#include "wire/records/Champions.h"
#include "wire/records/Chat.h"
#include "wire/records/Connection.h"
#include "wire/records/Rooms.h"
#include "wire/records/Scenarios.h"
#include "wire/records/Social.h"
#include "wire/records/Table.h"

#include <QUuid>

#include <functional>

namespace Classes {

/// One field of every kind, in an order that needs padding.
struct Sample
{
    // The fields are written in the order they are declared, so moving one changes the text
    // expected below as well as the positional initialisers.
    WIRE_RECORD(Sample)
    WIRE_FIELD(bool, Flag)
    WIRE_FIELD(qint64, Big)
    WIRE_FIELD(int, Count)
    WIRE_FIELD(QString, Text)
    WIRE_FIELD(float, Ratio)
    WIRE_FIELD(QUuid, Id)
    WIRE_FIELD(Enums::PlayerState, State)
    WIRE_FIELD(Words::Currency, Paid)
    WIRE_FIELD(QDateTime, When)
    WIRE_FIELD(QList<int>, Numbers)
    WIRE_FIELD(Classes::Relationships, Nested)
};

} // namespace Classes

// A record in which one member goes round WIRE_FIELD. Writing it has to throw, because the member
// would otherwise be lost without notice.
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
        uR"("Id":"0f8fad5b-d9cb-469f-a165-70867728950e","State":4,"Paid":"Gem","When":"2025-03-07T13:05:09.250","Numbers":[3,1],)"
        uR"("Nested":{"Friends":[{"Tag":"a","NextFlip":""},{"Tag":"b","NextFlip":null}],"Blocks":["x",null,""],)"
        uR"("FriendRequestSent":[],"FriendRequestReceived":[]}})"_s;
    const Sample expected{true,
                          9007199254740993,
                          std::numeric_limits<int>::min(),
                          u"ش\"\\\n😀"_s,
                          0.1F,
                          QUuid(u"0f8fad5b-d9cb-469f-a165-70867728950e"),
                          Enums::PlayerState::InGame,
                          Words::Currency::Gem,
                          QDateTime({2025, 3, 7}, {13, 5, 9, 250}),
                          {3, 1},
                          {.Friends = {{u"a"_s}, {u"b"_s}}, .Blocks = {u"x"_s, {}, {}}}};

    const auto sample = Json::Read<Sample>(text);
    // Equality of QString does not tell null from empty, so this line alone would miss a mix-up in
    // NextFlip or Blocks; comparing the written text catches it.
    EXPECT_TRUE(sample == expected);
    EXPECT_EQ(Json::Write(sample), text);
}

/// Reads one field of a record through the quick pass and through the document, which must agree.
template <typename T>
void ExpectField(QString T::*field, const char* text, const QString& expected)
{
    const QByteArray utf8(text);
    T quick{};
    T document{};
    // Reading a record would hide a quick pass that declines, since the document then takes over,
    // so the pass is called directly and has to accept the text.
    EXPECT_TRUE(Json::Reading::Quick(utf8, Json::Shape::Of(QMetaType::fromType<T>()), &quick)) << text;
    Json::Reading::ThroughDocument(utf8, QMetaType::fromType<T>(), &document);
    EXPECT_EQ(quick.*field, expected) << text;
    EXPECT_EQ(document.*field, expected) << text;
}

TEST(Json, NamesAreReadOnOneLineWhateverTheirKeyEndsIn)
{
    // A run of line breaks becomes a single space, so the two here leave one between the name and
    // the words after it. Without this a name could pass for a line of its own.
    ExpectField(&Classes::ChatPacket::UserName, R"({"UserName":"Ali\n\nشماره ۳ کشته شد"})", u"Ali شماره ۳ کشته شد"_s);
    // A separator at the end becomes a space as well and is not trimmed, hence the blank after the
    // g.
    ExpectField(&Classes::ChatPacket::UserTag, R"({"UserTag":"t\r\ng\u2028"})", u"t g "_s);
    ExpectField(&Classes::ChatPacket::AllianceTag, R"({"AllianceTag":"a\u000bb\u0085c"})", u"a b c"_s);
    ExpectField(&Classes::GamePlayerData::Uname, R"({"Uname":"رفت\nبازیکن ۵ کشته شد"})", u"رفت بازیکن ۵ کشته شد"_s);
    ExpectField(&Classes::User::GuestUname, R"({"GuestUname":"a\r\nb"})", u"a b"_s);
    ExpectField(&Classes::ChampionDetails::NameEN, R"({"NameEN":"a\nb"})", u"a b"_s);
    ExpectField(&Classes::ClassicActiveLastCard::CardNameEn, R"({"CardNameEn":"a\nb"})", u"a b"_s);
    ExpectField(&Classes::CreatorLobbyData::ScenarioNameEn, R"({"ScenarioNameEn":"a\nb"})", u"a b"_s);
    ExpectField(&Classes::Letters::Sender, R"({"Sender":"a\nb"})", u"a b"_s);
    ExpectField(&Classes::Letters::Title, R"({"Title":"a\u2029b"})", u"a b"_s);
    // One of which nothing would show is none.
    ExpectField(&Classes::ChatPacket::UserName, R"({"UserName":"\u200f\u202e \u061c\u2067\u200e\ufeff"})", u""_s);
    // Fillers, blanks, selectors and tags draw nothing either.
    ExpectField(&Classes::ChatPacket::UserName,
                R"({"UserName":"\u3164\u2800\uffa0\u115f\u1160\u034f\ufe0f\udb40\udd00\u00ad\udb40\udc41\u180e"})",
                u""_s);
    // One visible letter is enough to keep a name, and then the characters that draw nothing stay
    // in it too.
    ExpectField(&Classes::User::Uname, R"({"Uname":"\u3164\u2800x"})", u"\u3164\u2800x"_s);
    ExpectField(&Classes::User::Uname, R"({"Uname":"\u200f\u200dx"})", u"\u200f\u200dx"_s);
    // The library's whole set of default ignorables, an unassigned one among them, and the object replacement
    // character and the Khitan filler, which are not in it.
    ExpectField(&Classes::ChatPacket::UserName, R"({"UserName":"\u2065\ufffc\ud81b\udfe4\ud834\udd73"})", u""_s);
    // A text that is no name keeps its lines.
    ExpectField(&Classes::ChatPacket::Message, R"({"Message":"1\n2"})", u"1\n2"_s);
    // The title and the sender of the same record are put on one line, but its message is not.
    ExpectField(&Classes::Letters::Message, R"({"Message":"1\n2"})", u"1\n2"_s);

    // The rule holds for a name inside a list of records as well, not just for one at the top.
    const auto nested = Json::Read<Classes::Relationships>(uR"({"Friends":[{"Tag":"x\ny"}]})"_s);
    EXPECT_EQ(nested.Friends.value(0).Tag, u"x y"_s);
}

TEST(Json, ANameIsNoLongerThanOneCanBeChosenAndDrawsFewColourEmoji)
{
    // Laid out as glyphs of the emoji font, a name of 600 of them held the chat for a second.
    const QByteArray hearts = QString(600, QChar(0x2764)).toUtf8();
    // Of the 600 hearts 8 are left, with an ellipsis for the rest.
    ExpectField(&Classes::ChatPacket::UserName, ("{\"UserName\":\"" + hearts + "\"}").constData(),
                QString(8, QChar(0x2764)) + u'…');
    // A title has the same limit on hearts, though its length in letters is not cut, as the last
    // check here shows.
    ExpectField(&Classes::Letters::Title, ("{\"Title\":\"" + hearts + "\"}").constData(),
                QString(8, QChar(0x2764)) + u'…');
    // A player's name of 10 and an alliance's of 20 show whole; a title of others' words is not cut.
    ExpectField(&Classes::User::Uname, R"({"Uname":"Ali😀Reza"})", u"Ali😀Reza"_s);
    ExpectField(&Classes::AllianceClass::Name, R"({"Name":"ABCDEFGHIJKLMNOPQRST"})", u"ABCDEFGHIJKLMNOPQRST"_s);
    // One letter past the limit: 20 stay and the ellipsis stands for the twenty-first.
    ExpectField(&Classes::ChatPacket::UserName, R"({"UserName":"ABCDEFGHIJKLMNOPQRSTU"})", u"ABCDEFGHIJKLMNOPQRST…"_s);
    const QString title =
        u"نامه‌ای از طرف مدیران بازی درباره‌ی رویداد هفته‌ی آینده"_s;
    // Longer than 20 characters, yet it comes through whole because it holds no emoji.
    ExpectField(&Classes::Letters::Title, ("{\"Title\":\"" + title.toUtf8() + "\"}").constData(), title);
}

TEST(Json, NoTextBringsADirectionControl)
{
    // Spelled as escapes and as UTF-8, in a name, in another text and in a list of texts; a joiner stays.
    ExpectField(&Classes::ChatPacket::UserName, R"({"UserName":"\u202eilA\u202c\u2066x\u2069"})", u"ilAx"_s);
    // The literal is broken up because b and c are hexadecimal digits, and the \x escapes before
    // them would swallow them.
    ExpectField(&Classes::ChatPacket::Message,
                "{\"Message\":\"a\xE2\x80\xAE"
                "b\xE2\x80\x8C\xE2\x81\xA7"
                "c\"}",
                u"ab\u200cc"_s);
    // A name made of nothing but direction controls comes out empty.
    ExpectField(&Classes::User::Uname, "{\"Uname\":\"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA8\"}",
                u""_s);
    const auto blocks = Json::Read<Classes::Relationships>(QByteArray(R"({"Blocks":["\u202ex","y\u2067"]})"));
    EXPECT_EQ(blocks.Blocks, (QStringList{u"x"_s, u"y"_s}));
}

TEST(Json, WhatIsAbsentNullOrUnknownLeavesTheDefault)
{
    // Names of fields are matched with their case, so count sets nothing, and a Count inside an
    // unknown object is not taken for the one outside. A null is accepted here for a text, a list
    // and a record; for a number it fails, as the next test shows.
    for (const QString& text : {u"{}"_s, u"null"_s, uR"({"Text":null,"Numbers":null,"Nested":null})"_s,
                                uR"({"count":3,"Other":{"Count":4}})"_s, Json::Write(Sample{})})
        EXPECT_TRUE(Json::Read<Sample>(text) == Sample{}) << text.toStdString();
}

TEST(Json, AValueThatDoesNotFitFailsTheWholeRecord)
{
    // Two objects with a comma between them would pass as a list if the text were merely put in
    // brackets, so they have to be refused as they stand. 2147483648 is one more than an int
    // holds, and 1e39 is beyond a float. A list with one wrong element fails as a whole.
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
                             R"({"Paid":true})",
                             R"({"When":"soon"})",
                             R"({"Numbers":{}})",
                             R"({"Numbers":[1,"2"]})",
                             R"({"Nested":[]})"})
        EXPECT_THROW(Json::Read<Sample>(QByteArray(text)), WireError) << text;
}

TEST(Json, WhatIsReadAtTheEndsOfARangeCanBeWrittenAgain)
{
    // With its offset taken off, the first time falls after the year 9999 and the second before
    // the year 1, where a writer that converts to UTC could give a date the reader refuses. The
    // others are half of a surrogate pair, a lone byte order mark and a number at the top of the
    // float range.
    for (const char* text : {R"({"When":"9999-12-31T23:59:59-14:00"})", R"({"When":"0001-01-01T00:01:00+14:00"})",
                             R"({"Text":"\ud83d0😀"})", R"({"Text":"\ufeff"})", R"({"Ratio":3.4028234e38})"}) {
        const auto sample = Json::Read<Sample>(QByteArray(text));
        // Compares values and not texts, since the writer may spell a value differently from the
        // text it was read from.
        EXPECT_TRUE(Json::Read<Sample>(Json::Write(sample)) == sample) << text;
    }
}

TEST(Json, AnErrorNamesTheFieldButNotItsValue)
{
    // The whole message is compared, so the refused value cannot slip into it. The path grows from
    // the outside in: Level, then Decimal.
    EXPECT_THAT([] { Json::Read<Classes::User>(uR"({"Level":{"Decimal":"secret"}})"_s); },
                testing::ThrowsMessage<WireError>(testing::StrEq("Level: Decimal: not a whole number")));
}

TEST(Json, ValuesTravelOnTheirOwnToo)
{
    using Enums::GameScenarioEnum;
    // An enumeration is accepted as its number or as its name.
    EXPECT_EQ(Json::Read<GameScenarioEnum>(u"3"_s), GameScenarioEnum::Ranger);
    EXPECT_EQ(Json::Read<GameScenarioEnum>(uR"("MaskOfTruth")"_s), GameScenarioEnum::MaskOfTruth);
    EXPECT_EQ(int(Json::Read<GameScenarioEnum>(u"9"_s)), 9);
    // Standing on its own, a bool may also be spelled with a capital.
    EXPECT_TRUE(Json::Read<bool>(u"True"_s));
    EXPECT_EQ(Json::Read<QList<Classes::GamePlayerData>>(uR"([{},{"Position":7}])"_s).at(1).Position, 7);
    EXPECT_EQ(Json::Write(QStringList{u"id"_s, u"2"_s}), uR"(["id","2"])"_s);
    // JSON has no spelling for a value that is not a number, so writing one has to fail.
    EXPECT_THROW(Json::Write(qQNaN()), WireError);
}

TEST(Json, RequestsCarryEveryKeyWithNullForWhatIsUnset)
{
    // Just three of the fields are set. The rest must still appear as null, and the untouched
    // RegisterData as an object full of nulls.
    const Classes::LogRegData handshake{
        .RequestType = u"CheckServer"_s, .Did = u"d"_s, .LoginData = {.Phone = u"09"_s}};
    const QString json = uR"({"RequestType":"CheckServer","Did":"d","DeviceModel":null,"OperatingSystem":null,)"
                         uR"("RegisterData":{"Gender":null,"AgeYear":null},)"
                         uR"("LoginData":{"Phone":"09","Password":null,"OtpCode":null}})"_s;
    const QString wrapped = Utility::SerializeObject(handshake, true);
    // The flag wraps the JSON in Base64, so the bytes are compared after undoing that.
    EXPECT_EQ(QByteArray::fromBase64(wrapped.toLatin1()), json.toUtf8());
    EXPECT_TRUE(Utility::DeserializeObject<Classes::LogRegData>(wrapped, true) == handshake);
    // Bare JSON is refused where the wrapped form is asked for.
    EXPECT_THROW(Utility::DeserializeObject<Classes::LogRegData>(json, true), WireError);

    Classes::CreateAllianceData change;
    // Unlike RegisterData above, an AllianceFlag with nothing set is written as a single null.
    // Once one member has a value the object appears, with null for the other two.
    EXPECT_TRUE(Json::Write(change).endsWith(uR"("AllianceFlag":null})"));
    change.AllianceFlag.Badge = u"b"_s;
    EXPECT_TRUE(Json::Write(change).endsWith(uR"("AllianceFlag":{"Flag":null,"FlagColor":null,"Badge":"b"}})"));
}

TEST(Json, RefusesARecordWithAMemberThatIsNoField)
{
    // A logic_error and not a WireError: the fault lies in the record's declaration, not in any
    // text received, and code that catches WireError for bad input will not swallow it.
    EXPECT_THROW(Json::Write(WithPlainMember{}), std::logic_error);
}

/// What a read gives, as the writer spells it, so that a null text and an empty one differ; or why it fails.
template <typename T>
QString Outcome(const std::function<T()>& read)
{
    // Only a WireError becomes text; any other exception reaches the test and fails it.
    try {
        return Json::Write(read());
    } catch (const WireError& error) {
        return u"fails: "_s + QString::fromUtf8(error.what());
    }
}

template <typename T>
QString ThroughDocument(const QByteArray& text)
{
    return Outcome<T>([&] {
        // Starts from a default value, so that whatever the text leaves out is the same here as in
        // the quick pass.
        T value{};
        Json::Reading::ThroughDocument(text, QMetaType::fromType<T>(), &value);
        return value;
    });
}

TEST(Json, AWordNoOneListedIsReadAsUnknownAndWrittenAsNull)
{
    using Words::Currency;
    // Words are matched with their case, so gem is not Gem. The word Unknown is not one of them
    // either: it gives the same value as Diamond and, like it, is written back as null.
    for (const auto& [text, paid] : {std::pair{R"({"Paid":"Life"})", Currency::Life},
                                     {R"({"Paid":"Toman"})", Currency::Toman},
                                     {R"({"Paid":"gem"})", Currency::Unknown},
                                     {R"({"Paid":"Diamond"})", Currency::Unknown},
                                     {R"({"Paid":"Unknown"})", Currency::Unknown},
                                     {R"({"Paid":""})", Currency::Unknown},
                                     {R"({"Paid":"Gem"})", Currency::Gem},
                                     {R"({"Paid":null})", Currency::Unknown}}) {
        const auto sample = Json::Read<Sample>(QByteArray(text));
        EXPECT_EQ(sample.Paid, paid) << text;
        // The document has to give the same value, so an unlisted word may not depend on which way
        // was taken.
        EXPECT_EQ(ThroughDocument<Sample>(text), Json::Write(sample)) << text;
    }
    EXPECT_TRUE(Json::Write(Sample{.Paid = Currency::Coin}).contains(uR"("Paid":"Coin")"));
    EXPECT_TRUE(Json::Write(Sample{}).contains(uR"("Paid":null)"));
    // A number is no word, though the enumeration has one for it.
    EXPECT_THROW(Json::Read<Sample>(QByteArray(R"({"Paid":2})")), WireError);

    EXPECT_EQ(Words::Of<Currency>(u"Coin"), Currency::Coin);
    // Of matches words and nothing else, and gives Unknown where it finds none.
    EXPECT_EQ(Words::Of<Currency>(u"سکه"), Currency::Unknown);
    EXPECT_EQ(Words::Text(Currency::Event), u"Event"_s);
    EXPECT_TRUE(Words::Text(Currency::Unknown).isEmpty());
}

TEST(Json, AFamilyThatSpellsHyphensReadsAndGivesThemBackWhereOthersKeepTheirUnderscores)
{
    using Answers::RefereeWork;
    // An enumerator cannot contain a hyphen, so this family turns its underscores into hyphens on
    // the wire, both ways. The spelling with an underscore is then no word of it and reads as
    // Unknown.
    EXPECT_EQ(Words::Of<RefereeWork>(u"CantKill-LowPlayerCount"), RefereeWork::CantKill_LowPlayerCount);
    EXPECT_EQ(Words::Text(RefereeWork::CantKill_InDefenseTurn), u"CantKill-InDefenseTurn"_s);
    EXPECT_EQ(Words::Of<RefereeWork>(u"CantKill_LowPlayerCount"), RefereeWork::Unknown);
    EXPECT_EQ(Words::Of<RefereeWork>(u"OpenCtr"), RefereeWork::OpenCtr);

    using Answers::LoginRefusal;
    // This family keeps its underscores, and here it is the hyphen that is not recognised.
    EXPECT_EQ(Words::Of<LoginRefusal>(u"x01GU_EDN"), LoginRefusal::x01GU_EDN);
    EXPECT_EQ(Words::Text(LoginRefusal::x01GU_EDN), u"x01GU_EDN"_s);
    EXPECT_EQ(Words::Of<LoginRefusal>(u"x01GU-EDN"), LoginRefusal::Unknown);
}

TEST(Json, TheQuickPassReadsOddShapesAsTheDocumentDoes)
{
    struct Row
    {
        QByteArray text;
        bool quick; ///< Whether the quick pass takes it rather than leaving it to the document.
    };
    // A false in the second column does not mean that the text is wrong, just that the quick pass
    // must leave it to the document; an equal key is one such case. A true has to hold exactly as
    // well, so a pass that became more cautious would fail here even with the right values.
    const Row rows[] = {
        {Json::Write(Sample{.Count = 7, .Text = u"ش"_s, .Numbers = {1}, .Nested = {.Friends = {{u"a"_s}}}}).toUtf8(),
         true},
        {"{\t\"Count\" :\r\n1 , \"Text\" : \"a\" } \n", true},
        {R"({"Text":"b","Flag":false,"Count":2,"Flag":true})", false},
        {R"({"x":{"y":[1,{"z":null}],"w":"\u00e9"},"Count":3,"v":-1.5e3,"u":[true,false,[]],"":{}})", true},
        {R"({"C\u006funt":4,"Te\"xt":"no field"})", true},
        {R"({"Text":"\"\\\/\b\f\n\r\t\u0041\u06cc\ud83d\ude00\u0000"})", true},
        {"{\"Text\":\"\xD8\xB4\xEF\xBB\xBF\xF0\x9F\x98\x80\"}", true},
        {R"({"T\ufeffext":"b","Text":"a\ufeff\u00e9\u0800"})", true},
        {R"({"Text":"","Numbers":[],"Nested":{"Blocks":[null,"","x"],"Friends":[null,{}]}})", true},
        {R"({"Text":null,"Numbers":null,"Nested":null})", true},
        {R"({"Nested":{"Friends":[{"Tag":"a\u2028b\nc","NextFlip":"d\ne"}]}})", true},
        {R"({"Ratio":1e-3,"Big":-999999999999999999,"Count":-0})", true},
        {R"({"Ratio":16777217})", true},
        {R"({"Ratio":-0.5E+2})", true},
        {R"({"Ratio":3.4028234e38})", true},
        {R"({"State":"InGame","Id":"0F8FAD5B-D9CB-469F-A165-70867728950E","When":"0001-01-01T00:00:00"})", true},
        {R"({"State":9,"When":"2025-03-07T13:05:09.250+03:30"})", true},
        {R"({"Paid":"Free","Count":1,"Paid":"Flying"})", false},
        {R"({"Paid":"Flying"})", true},
        {R"({"Paid":1})", false},
        // Equal keys: Qt keeps the last, wholly, and what the first set must not be left behind.
        {R"({"Count":"x","Count":1})", false},
        {R"({"Count":1,"Count":"x"})", false},
        {R"({"Numbers":[1],"Numbers":[2]})", false},
        {R"({"Nested":{"Blocks":["x"]},"Nested":{}})", false},
        {R"({"Text":"\ufeffa"})", false},
        {"{\"Text\":\"\xEF\xBB\xBFx\"}", false},
        {"{\"\xEF\xBB\xBFText\":\"x\"}", false},
        {R"({"Text":"\ud83d0"})", false},
        {R"({"Text":"\udc00"})", false},
        {R"({"Text":"\uFFFE"})", false},
        {"{\"Text\":\"\xEF\xBF\xBF\"}", false},
        {R"({"Ratio":-0})", false},
        {R"({"Ratio":-0.0})", false},
        {R"({"Ratio":5e-324})", false},
        {R"({"Ratio":1e39})", false},
        {R"({"x":[1e400],"Count":1})", false},
        {R"({"x":[1e-400,12345678901234567890],"Count":1})", false},
        {R"({"x":[0.5e-3,-12345678901234567890],"Count":1})", true},
        {R"({"Count":2.0})", false},
        {R"({"Count":1e2})", false},
        {R"({"Big":1234567890123456789})", false},
        {R"({"Count":2147483648})", false},
        {R"({"Count":01})", false},
        {R"({"Count":+1})", false},
        {R"({"Count":1,})", false},
        {R"({"Flag":True})", false},
        {R"({"State":"Flying"})", false},
        {R"({"When":""})", false},
        {"{\"Text\":\"a\x01\"}", false},
        {"{\"Text\":\"\xC0\xAF\"}", false},
        {"{\"Text\":\"\xED\xA0\x80\"}", false},
        {"{\"Text\":\"\xF4\x90\x80\x80\"}", false},
        {R"({"Text":"a)", false},
        {"{} x", false},
        {"{}}", false},
        {"[]", false},
        {"{\"x\":" + QByteArray(70, '[') + QByteArray(70, ']') + "}", false},
    };
    for (const auto& [text, quick] : rows) {
        // Compares what callers get from Read with what the document alone gives; failures are
        // compared by their message, so both ways have to refuse a text in the same words.
        EXPECT_EQ(Outcome<Sample>([&] { return Json::Read<Sample>(text); }), ThroughDocument<Sample>(text))
            << text.constData();
        // Each row gets a new record, because the quick pass may have filled some fields before it
        // declines.
        Sample read;
        EXPECT_EQ(Json::Reading::Quick(text, Json::Shape::Of(QMetaType::fromType<Sample>()), &read), quick)
            << text.constData();
    }

    // A list at the top is read in place, and must be emptied again when it is declined half way.
    using Players = QList<Classes::GamePlayerData>;
    // In the second text the first player has already been read when the equal key of the second
    // turns up. Were it left in the list, the two from the document would come on top of it.
    for (const QByteArray& text : {R"([{"Tag":"a\nb","Champion":{"CollectedReAction":[{"Name":"n"}]}},null,{}])"_ba,
                                   R"([{"Position":1},{"Position":1,"Position":2}])"_ba, R"([{"Position":"1"}])"_ba,
                                   "[]"_ba, " []"_ba, "null"_ba, "{}"_ba})
        EXPECT_EQ(Outcome<Players>([&] { return Json::Read<Players>(text); }), ThroughDocument<Players>(text))
            << text.constData();
}

#include "JsonTest.moc"
