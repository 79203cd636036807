/*
 * Exercises a player's letters from two ends: as requests that the client sends through the hub,
 * and as the consequence of a chat ban. A request is an encrypted JSON list whose first word names
 * the work. The checks compare the answers with the server's own user record, which changes as the
 * work is done.
 */
#include "standin/mail/Mailbox.h"
#include "StandinFixture.h"
#include "standin/chat/LobbyChat.h"

using namespace Standin;

namespace {

class StandinMailbox : public StandinFixture
{
protected:
    void Work(const QStringList& work)
    {
        visitor.hub.Send(u"LetterWork"_s, {visitor.keys.Encrypt(Json::Write(work), Utility::Sm::Personal)});
        MemoryHub::Settle();
    }
    QString Collect(const QString& id)
    {
        const QStringList work{u"CollectReward"_s, id};
        const Message answer =
            visitor.Ask(u"LetterWork"_s, {visitor.keys.Encrypt(Json::Write(work), Utility::Sm::Personal)},
                        u"CollectLetterRewards"_s);
        return answer.Personal<Classes::CallBackResult>(1).Result;
    }
    QStringList Ids() const
    {
        QStringList ids;
        for (const Classes::Letters& letter : user.Letters)
            ids.append(letter.MessageId);
        return ids;
    }

    // A reference into the server's state, so the tests see letters and coins change without
    // asking again.
    Classes::User& user = visitor.Register();
};

} // namespace

TEST_F(StandinMailbox, ANewcomerCollectsHisWelcomeOnceAndDeletesOnlyWhatIsSettled)
{
    ASSERT_EQ(user.Letters.size(), 3);
    // Copied, because the letter itself leaves the list further down.
    const Classes::Letters welcome = user.Letters[0];
    ASSERT_FALSE(welcome.Rewards.isEmpty());
    const QString rules = user.Letters[1].MessageId;

    Work({u"DeleteLetter"_s, welcome.MessageId});
    EXPECT_TRUE(Ids().contains(welcome.MessageId)) << "its rewards wait";
    const int coins = user.Coin;
    EXPECT_EQ(Collect(welcome.MessageId), u"RewardClaimed"_s);
    EXPECT_EQ(user.Coin, coins + 300);
    EXPECT_EQ(Collect(welcome.MessageId), u"AlreadyCollected"_s);
    EXPECT_EQ(Collect(rules), u"AlreadyCollected"_s) << "nothing to collect";
    EXPECT_EQ(user.Coin, coins + 300);

    // The ids of all three letters are sent, but the rules letter was not read yet and stays.
    Work({u"DeleteReadLetters"_s, Json::Write(Ids())});
    EXPECT_EQ(Ids(), QStringList{rules}) << "unread";
    Work({u"ReadLetter"_s, rules});
    Work({u"DeleteLetter"_s, rules});
    EXPECT_TRUE(user.Letters.isEmpty());
    // Neither call has a check of its own: they merely have to pass, one with an empty box and one
    // with an unknown work.
    Work({u"ReadAllLetter"_s});
    Work({u"Nonsense"_s});
}

TEST_F(StandinMailbox, AChatBanComesWithALetterThatSendsTheClientToItsSchedules)
{
    server.Get<LobbyChat>().Ban(user.Tag, 60);
    const Message letter = visitor.Received(u"NewLetter"_s);
    EXPECT_EQ(letter.Personal(0), u"ProhibitedChat"_s);
    // Registration brought three letters, and the ban adds the fourth.
    EXPECT_EQ(letter.Personal<Classes::User>(1).Letters.size(), 4);
    ASSERT_EQ(user.CRP.size(), 1);
    EXPECT_FALSE(user.CRP[0].IsFinished);
    server.Get<LobbyChat>().Lift(user.Tag);
    EXPECT_TRUE(user.CRP[0].IsFinished);
    EXPECT_EQ(visitor.Received(u"LobbyChatMessage"_s).System(0), u"Proh"_s);
}
