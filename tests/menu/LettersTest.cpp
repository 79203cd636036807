/*
 * Tests the mailbox from the player's side: letters are put into the account, the panel is opened
 * and worked, and the requests it sends are compared with the rows and with the player's own copy
 * of the letters. Opening picks the newest letter and marks it as read, so a ReadLetter request
 * usually precedes whatever a test does next. The panel changes its state at the press and does
 * not wait for the server. Closing and reopening makes it read the account again.
 */
#include "core/Dates.h"
#include "core/Literals.h"
#include "menu/home/HomeScreen.h"
#include "menu/mail/LettersPanel.h"
#include "support/MenuFixture.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/Json.h"

namespace {

using Classes::Letters;

class LettersTest : public MenuFixture
{
protected:
    LettersPanel& Mail() const { return Get<LettersPanel>(); }

    // The age counts back from the fixture's clock, so the order of the rows and the texts such as
    // "a month ago" do not depend on the day of the run. Each reward is 100 coins.
    Letters Letter(const QString& id, int daysAgo, int rewards = 0) const
    {
        return {.MessageId = id,
                .Title = u"نامه‌ی "_s + id,
                .ProfileIcon = u"normal_male_1,null"_s,
                .Sender = u"تیم بازی"_s,
                .SubmitDate = Dates::Format(clock.Now().addDays(-daysAgo)),
                .Message = u"متن "_s + id,
                .Rewards = QList<Classes::OverallRewards>(rewards, {.RewardName = u"Coin"_s, .Value = u"100"_s})};
    }
    void Open()
    {
        Menu().Open(MenuScreen::Letters);
        clock.Advance(1s);
    }
    // Gives the letter requests in the order sent, each as its words joined by spaces, such as
    // "ReadLetter new".
    QStringList Work() const
    {
        QStringList work;
        for (const Message& message : Sent("LetterWork"))
            work.append(message.Personal<QStringList>(0).join(u' '));
        return work;
    }
    void AnswerCollect(const QString& result, const QList<Classes::OverallRewards>& rewards = {})
    {
        // The fixture's account goes with the answer, and its letters are not marked as collected.
        // What a test finds collected afterwards is therefore the client's own doing.
        Receive("CollectLetterRewards",
                {Personal(account), Personal(Reply(result, {}, rewards.isEmpty() ? QString() : Json::Write(rewards)))});
    }
    // Points into the player's list, so use it at once and look again after a change. Null means
    // that the letter is gone.
    const Letters* InAccount(const QString& id) const
    {
        const auto& letters = player.u().Letters;
        const auto found = std::ranges::find(letters, id, &Letters::MessageId);
        return found == letters.end() ? nullptr : &*found;
    }
};

TEST_F(LettersTest, LettersSortByTheirParsedDateWithUnreadableOnesLast)
{
    // Three readable dates in two formats and two that cannot be read. The unreadable ones go last
    // and keep the order they came in.
    const QList<Letters> letters{
        {.MessageId = u"text"_s, .SubmitDate = u"yesterday"_s},
        {.MessageId = u"march"_s, .SubmitDate = u"3/9/2026 9:00:00 AM"_s},
        {.MessageId = u"october"_s, .SubmitDate = u"10/1/2025 9:00:00 PM"_s},
        {.MessageId = u"iso"_s, .SubmitDate = u"2026-03-10T08:00:00"_s},
        {.MessageId = u"empty"_s},
    };
    QStringList order;
    for (const Letters& letter : LettersPanel::Sorted(letters))
        order.append(letter.MessageId);
    // As text "9/..." would come before "3/..." and "10/...".
    EXPECT_EQ(order, (QStringList{u"iso"_s, u"march"_s, u"october"_s, u"text"_s, u"empty"_s}));
    // The limit is 20 characters: 21 are cut to 20 and get dots, exactly 20 stay as they are.
    EXPECT_EQ(LettersPanel::Cut(QString(21, u'ن')), QString(20, u'ن') + u"..."_s);
    EXPECT_EQ(LettersPanel::Cut(QString(20, u'ن')), QString(20, u'ن'));
}

TEST_F(LettersTest, OpeningListsNewestFirstAndReadsTheFirstSilently)
{
    // Deliberately out of order, so the sorting shows. With "old" already read, the badge starts
    // at 2.
    account.Letters = {Letter(u"old"_s, 45), Letter(u"new"_s, 0), Letter(u"year"_s, 400)};
    account.Letters[0].Read = true;
    Enter();
    EXPECT_EQ(Menu().Home().Badge(MenuScreen::Letters)->Count(), 2);
    Open();
    EXPECT_EQ(KeysOf(*Mail().Rows()), (QStringList{u"new"_s, u"old"_s, u"year"_s}));
    EXPECT_EQ(Mail().ActiveId(), u"new"_s);
    EXPECT_EQ(Mail().Count().Text(), u"3/40"_s);
    EXPECT_EQ(Mail().Rows()->Rows()[1].card.toMap()[u"time"_s].value<Markup>().Text(), u"1 ماه قبل"_s);
    EXPECT_EQ(Mail().Rows()->Rows()[2].card.toMap()[u"time"_s].value<Markup>().Text(), u"1 سال قبل"_s);
    EXPECT_EQ(Work(), QStringList{u"ReadLetter new"_s});
    EXPECT_EQ(platform.events.filter(u"letter_panel"_s), QStringList{u"letter_panel open"_s});

    // Neither call sends anything, since both letters are read by now. Only "year" is still unread
    // and causes a second request.
    Mail().OpenLetter(u"new"_s);
    Mail().OpenLetter(u"old"_s);
    EXPECT_EQ(Work().size(), 1) << "the open letter again, then one read before";
    Mail().OpenLetter(u"year"_s);
    EXPECT_EQ(Work().last(), u"ReadLetter year"_s);
    EXPECT_TRUE(InAccount(u"year"_s)->Read);

    Mail().OnBackPress();
    clock.Advance(1s);
    EXPECT_EQ(Menu().Home().Badge(MenuScreen::Letters)->Count(), 0);
    EXPECT_EQ(platform.events.filter(u"letter_panel"_s).last(), u"letter_panel close"_s);
}

TEST_F(LettersTest, ARewardIsTakenAtThePressAndStaysTakenWhateverTheAnswer)
{
    account.Letters = {Letter(u"gift"_s, 1, 2)};
    Enter();
    Open();
    EXPECT_TRUE(Mail().Rows()->Rows()[0].card.toMap()[u"gift"_s].toBool());
    // A letter with rewards still inside refuses to be deleted, and stays in the account.
    Mail().DeleteLetter();
    EXPECT_EQ(ToastText(), u"هنوز جوایز داخل پیام رو نگرفتی!"_s);
    EXPECT_NE(InAccount(u"gift"_s), nullptr);

    Mail().CollectReward();
    // The second press comes while the first request is out, and must not send another.
    Mail().CollectReward();
    EXPECT_EQ(Work().filter(u"CollectReward"_s), QStringList{u"CollectReward gift"_s}) << "one request at a time";
    EXPECT_TRUE(IsWaiting());
    EXPECT_TRUE(Mail().IsCollected()) << "the label stands in for the button at once";
    EXPECT_FALSE(Mail().Rows()->Rows()[0].card.toMap()[u"gift"_s].toBool());
    // A refusal ends the waiting but does not bring the button back, even though the account in
    // the answer still has the letter uncollected.
    AnswerCollect(u"AlreadyCollected"_s);
    EXPECT_EQ(ToastText(), u"جوایز این پیام را قبلا دریافت کردی!"_s);
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(Mail().IsCollected()) << "a refusal, and an account that has not heard, leave it taken";
    Mail().CollectReward();
    EXPECT_EQ(Work().filter(u"CollectReward"_s).size(), 1) << "nothing is asked for twice";

    Mail().OnBackPress();
    clock.Advance(1s);
    // The mark from the press lasts as long as the panel is open. The account still says
    // uncollected, so the letter can be tried again.
    Open();
    EXPECT_FALSE(Mail().IsCollected()) << "the next opening reads the account again";
    Mail().CollectReward();
    AnswerCollect(u"RewardClaimed"_s, InAccount(u"gift"_s)->Rewards);
    EXPECT_TRUE(Mail().IsCollected());
    // The account that came with the answer did not have this mark, so the panel sets it after the
    // account was applied.
    EXPECT_TRUE(InAccount(u"gift"_s)->Collected);
    EXPECT_FALSE(Mail().Rows()->Rows()[0].card.toMap()[u"gift"_s].toBool());
    ClaimableRewards& claimable = *Menu().findChild<ClaimableRewards*>();
    ASSERT_TRUE(claimable.IsOpen());
    EXPECT_EQ(claimable.Title(), u"جوایز قابل دریافت"_s);
    EXPECT_EQ(claimable.Rewards().size(), 2);
    clock.Advance(5s);
    claimable.Collect();
    clock.Advance(2s);

    // Now that the rewards are taken, the deletion that was refused above goes through.
    Mail().DeleteLetter();
    EXPECT_EQ(ToastText(), u"پیام انتخابی حذف شد"_s);
    EXPECT_EQ(Work().last(), u"DeleteLetter gift"_s);
    EXPECT_TRUE(Mail().IsEmpty());
    EXPECT_FALSE(Mail().CanDelete());
}

TEST_F(LettersTest, DeletingOpensTheLetterThatTakesItsPlaceOrTheFirst)
{
    account.Letters = {Letter(u"a"_s, 0), Letter(u"b"_s, 1), Letter(u"c"_s, 2)};
    Enter();
    Open();
    Mail().OpenLetter(u"b"_s);
    // "b" was in the second row, and "c" moves up into it and opens. Then "c" is the last row,
    // nothing takes its place, and the choice falls back to the first.
    Mail().DeleteLetter();
    EXPECT_EQ(Mail().ActiveId(), u"c"_s) << "a letter without rewards counts as collected";
    Mail().DeleteLetter();
    EXPECT_EQ(Mail().ActiveId(), u"a"_s) << "the last one gone, the first opens";
    EXPECT_EQ(KeysOf(*Mail().Rows()), QStringList{u"a"_s});
    EXPECT_EQ(player.u().Letters.size(), 1);
}

TEST_F(LettersTest, DeletingReadLettersSkipsUnreadAndUncollectedOnes)
{
    // Four cases: "a" is read by opening, "b" is read but holds a reward, "c" is read and empty,
    // "d" is unread. Only "a" and "c" may go.
    account.Letters = {Letter(u"a"_s, 0), Letter(u"b"_s, 1, 1), Letter(u"c"_s, 2), Letter(u"d"_s, 3)};
    account.Letters[1].Read = true;
    account.Letters[2].Read = true;
    Enter();
    Open(); // Reads "a".
    Mail().DeleteReadLetters();
    EXPECT_EQ(ToastText(), u"پیام های خوانده شده، حذف شدند"_s);
    EXPECT_EQ(Work().last(), uR"(DeleteReadLetters ["c","a"])"_s) << "the last row first";
    EXPECT_EQ(KeysOf(*Mail().Rows()), (QStringList{u"b"_s, u"d"_s}));
    EXPECT_EQ(Mail().ActiveId(), u"b"_s);

    ClearSent();
    // The open letter is missing from the new account, so the selection is cleared and no other
    // letter opens by itself.
    account.Letters = {Letter(u"x"_s, 0, 1)};
    Receive("UpdateUserData", {Personal(account)});
    EXPECT_EQ(KeysOf(*Mail().Rows()), QStringList{u"x"_s}) << "the rows follow a fresh account";
    EXPECT_TRUE(Mail().ActiveId().isEmpty());
    Mail().OpenLetter(u"x"_s);
    // "x" is read now but its reward is not collected, so there is nothing to delete and no
    // request goes out.
    Mail().DeleteReadLetters();
    EXPECT_EQ(ToastText(), u"پیام خوانده شده ای وجود ندارد"_s);
    EXPECT_TRUE(Work().filter(u"Delete"_s).isEmpty());
}

TEST_F(LettersTest, ReadingAllMarksEveryLetterAndRestsWhenNothingIsUnread)
{
    account.Letters = {Letter(u"a"_s, 0), Letter(u"b"_s, 1), Letter(u"c"_s, 2)};
    Enter();
    Open();
    EXPECT_TRUE(Mail().CanReadAll());
    Mail().ReadAllLetters();
    EXPECT_EQ(Work().last(), u"ReadAllLetter"_s);
    EXPECT_TRUE(std::ranges::all_of(player.u().Letters, &Letters::Read));
    // The button stays usable after the first press. It is the second press, which finds nothing
    // unread, that puts it to rest without sending.
    EXPECT_TRUE(Mail().CanReadAll());
    Mail().ReadAllLetters();
    EXPECT_FALSE(Mail().CanReadAll()) << "until the mailbox opens again";
    EXPECT_EQ(Work().filter(u"ReadAll"_s).size(), 1);
    Mail().OnBackPress();
    clock.Advance(1s);
    Open();
    EXPECT_TRUE(Mail().CanReadAll());
}

TEST_F(LettersTest, TheNextLetterTakesNoneOfTheLastOnesLateTiles)
{
    account.Letters = {Letter(u"three"_s, 0, 3), Letter(u"one"_s, 1, 1)};
    Enter();
    Open();
    Mail().OnBackPress();
    clock.Advance(1s);
    // Opened without the usual pause, so that the tiles can be caught in the middle of appearing:
    // after one step the first of three is there.
    Menu().Open(MenuScreen::Letters);
    clock.Advance(LettersPanel::kTileStep);
    EXPECT_EQ(Mail().ShownRewards(), 1);
    Mail().OpenLetter(u"one"_s);
    EXPECT_EQ(Mail().ShownRewards(), 0);
    // Five steps would be enough for the two tiles still due from the first letter. If its
    // sequence went on, more than the single reward would be counted as shown.
    clock.Advance(5 * LettersPanel::kTileStep);
    EXPECT_EQ(Mail().ShownRewards(), 1);
    EXPECT_EQ(Mail().Rewards().size(), 1);
}

TEST_F(LettersTest, OnlyTheGamesLettersReadTagsAndOnlyOurOwn)
{
    // Holds size and colour tags that the game's own letters may use, and an image tag that no
    // letter may.
    const QString tagged = uR"(<size=160><color=#FFD323>رسمی</color></size><br><img src="file:///etc/passwd">)"_s;
    // The game's letter brings rewards; a member's letter to his alliance brings none.
    account.Letters = {Letter(u"game"_s, 0, 1), Letter(u"member"_s, 1)};
    account.Letters[0].Message = account.Letters[1].Message = tagged;
    Enter();
    Open();
    ASSERT_EQ(Mail().ActiveId(), u"game"_s);
    // The size tag turns into styling, while the image tag never reaches the HTML as a tag and
    // stays readable as text.
    const Markup game = Mail().Letter()[u"message"_s].value<Markup>();
    EXPECT_TRUE(game.Html().contains(u"font-size:160px"_s));
    EXPECT_FALSE(game.Html().contains(u"<img"_s));
    EXPECT_TRUE(game.Text().contains(u"<img"_s)) << "shown as the text it is";

    Mail().OpenLetter(u"member"_s);
    const Markup member = Mail().Letter()[u"message"_s].value<Markup>();
    // For a member's letter no tag is read at all, so the text comes out character for character
    // as written.
    EXPECT_EQ(member.Text(), tagged);
    EXPECT_FALSE(member.Html().contains(u"font-size"_s));
    EXPECT_FALSE(member.Html().contains(u"color:"_s));
}

} // namespace
