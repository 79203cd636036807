#include "StandinFixture.h"
#include "wire/records/Alliance.h"

namespace {

class StandinAllianceBounds : public StandinFixture
{
protected:
    StandinAllianceBounds()
    {
        user.Level.Level = 30;
        user.Gem = 1000;
    }

    /// The refusal's word, or the result when it went through.
    QString Ask(const QString& method, const Classes::CreateAllianceData& data)
    {
        const Message answer =
            visitor.Ask(method, {visitor.keys.Encrypt(Json::Write(data), Utility::Sm::Personal)}, u"Result"_s + method);
        const auto reply = answer.Personal<Classes::CallBackResult>(0);
        return reply.Result == u"Error" ? reply.Data : reply.Result;
    }

    static Classes::CreateAllianceData Form(int name, int tag, int notice)
    {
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
    EXPECT_EQ(Ask(create, Form(Bounds::kName + 1, 3, 60)), u"InvalidData"_s);
    EXPECT_EQ(Ask(create, Form(5, Bounds::kTag + 1, 60)), u"InvalidData"_s);
    EXPECT_EQ(Ask(create, Form(5, 3, Bounds::kNotice + 1)), u"InvalidData"_s);
    EXPECT_EQ(Ask(create, Form(Bounds::kName, Bounds::kTag, Bounds::kNotice)), u"Successful"_s);

    const QString change = u"ChangeAllianceData"_s;
    EXPECT_EQ(Ask(change, Form(Bounds::kName, 0, Bounds::kNotice + 1)), u"InvalidData"_s);
    EXPECT_EQ(Ask(change, Form(Bounds::kName + 100, 0, 60)), u"InvalidData"_s);
    EXPECT_EQ(Ask(change, Form(Bounds::kName, 0, 60)), u"Successful"_s);
}
