#include "StandinFixture.h"
#include "standin/alliances/Alliances.h"
#include "wire/records/Alliance.h"

namespace {

class StandinAllianceBounds : public StandinFixture
{
protected:
    StandinAllianceBounds()
    {
        // The member user is bound to the registered account before this body runs, so writing
        // through it here is valid.
        user.Level.Level = 30;
        user.Gem = 1000;
    }

    /// The refusal's word, or the result when it went through.
    static QString Ask(Visitor& who, const QString& method, const Classes::CreateAllianceData& data)
    {
        // The answer is awaited under the method's own name with Result in front, so
        // CreateNewAlliance is answered by ResultCreateNewAlliance.
        const Message answer =
            who.Ask(method, {who.keys.Encrypt(Json::Write(data), Utility::Sm::Personal)}, u"Result"_s + method);
        const auto reply = answer.Personal<Classes::CallBackResult>(0);
        return reply.Result == u"Error" ? reply.Data : reply.Result;
    }
    QString Ask(const QString& method, const Classes::CreateAllianceData& data) { return Ask(visitor, method, data); }

    static Classes::CreateAllianceData Form(int name, int tag, int notice)
    {
        // The numbers are lengths: each text is one character repeated. The notice uses an Arabic
        // letter, which takes two bytes in UTF-8, so a limit counted in bytes would refuse a
        // notice of full length.
        return {.AllianceName = QString(name, u'n'),
                .AllianceTag = QString(tag, u'T'),
                .AllianceNotice = QString(notice, u'ا'),
                .AllianceJoinType = u"Open"_s,
                .RequiredTrophy = u"0"_s};
    }

    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinAllianceBounds, KeepsANameTagAndNoticeWithinWhatTheFormsAllow)
{
    using Bounds = Classes::AllianceBounds;
    const QString create = u"CreateNewAlliance"_s;
    // Each refused form breaks one bound by a single character and keeps the other two fields
    // short, so the refusal can be traced to that field. The last form sits exactly on the three
    // bounds and must pass, which makes them inclusive.
    EXPECT_EQ(Ask(create, Form(Bounds::kName + 1, 3, 60)), u"InvalidData"_s);
    EXPECT_EQ(Ask(create, Form(5, Bounds::kTag + 1, 60)), u"InvalidData"_s);
    EXPECT_EQ(Ask(create, Form(5, 3, Bounds::kNotice + 1)), u"InvalidData"_s);
    EXPECT_EQ(Ask(create, Form(Bounds::kName, Bounds::kTag, Bounds::kNotice)), u"Successful"_s);

    const QString change = u"ChangeAllianceData"_s;
    // The changes carry an empty tag, and the last one goes through, so an empty tag is no reason
    // to refuse a change.
    EXPECT_EQ(Ask(change, Form(Bounds::kName, 0, Bounds::kNotice + 1)), u"InvalidData"_s);
    EXPECT_EQ(Ask(change, Form(Bounds::kName + 100, 0, 60)), u"InvalidData"_s);
    EXPECT_EQ(Ask(change, Form(Bounds::kName, 0, 60)), u"Successful"_s);
}

TEST_F(StandinAllianceBounds, ChecksATagAsItIsKeptUpperCased)
{
    // The tag has to be contested by another account, because the first visitor holds the alliance
    // that owns it.
    Visitor second{server, u"device-2"_s};
    Classes::User& founder = second.Register();
    founder.Level.Level = 30;
    founder.Gem = 1000;
    const auto create = [](Visitor& who, const QString& name, const QString& tag) {
        Classes::CreateAllianceData data = Form(5, 0, 60);
        data.AllianceName = name;
        data.AllianceTag = tag;
        return Ask(who, u"CreateNewAlliance"_s, data);
    };
    ASSERT_EQ(create(visitor, u"Foxes"_s, u"ffix"_s), u"Successful"_s);
    EXPECT_EQ(server.Get<Standin::Alliances>().Of(user).Tag, u"FFIX"_s);

    // Ligatures and sharp s grow as they are raised: four characters that would be kept as twelve, or as a tag taken.
    const struct
    {
        // ﬃX is two characters that rise to FFIX, the tag already taken, yet the answer is
        // InvalidData and not DuplicateNameOrTag. Plain FfIx gets the duplicate answer. The
        // Arabic-Indic digits are refused, while the ASCII digit of ow1 below is accepted.
        const char16_t* tag;
        const char16_t* answer;
    } cases[] = {{u"ﬃﬃﬃﬃ", u"InvalidData"},        {u"ﬃX", u"InvalidData"},  {u"ßß", u"InvalidData"},
                 {u"FfIx", u"DuplicateNameOrTag"}, {u"F-1", u"InvalidData"}, {u"٤٤", u"InvalidData"}};
    // A fresh name for each case, Other1 to Other6, leaves the tag as the one thing that can
    // clash.
    int name = 0;
    for (const auto& [tag, answer] : cases) {
        EXPECT_EQ(create(second, u"Other%1"_s.arg(++name), QString::fromUtf16(tag)), QString::fromUtf16(answer))
            << QString::fromUtf16(tag).toStdString();
    }
    EXPECT_EQ(create(second, u"Owls2"_s, u"ow1"_s), u"Successful"_s);
    EXPECT_EQ(server.Get<Standin::Alliances>().Of(founder).Tag, u"OW1"_s);
}
