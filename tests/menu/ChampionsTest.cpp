/*
 * Plays the server and the clock against the champions collection, the sale screen and its theme
 * and reaction panels, and compares what the player sees with the scripted account. Two tests call
 * the pure rules directly; the others share one fixture with four champions. Their usual path is
 * to edit the account, deliver it in a message, open the screen, click, answer and read toast,
 * button, bars and stage. An edit to the account stays invisible to the screens until a message
 * carries it, so it must come before Receive or Answer. Animations move only when the clock is
 * advanced, so the waits are part of each expectation.
 */
#include "menu/champions/ChampionCache.h"
#include "menu/champions/ChampionRules.h"
#include "menu/champions/CharacterBox.h"
#include "menu/champions/CharacterSaleController.h"
#include "menu/champions/ReactionsSaleController.h"
#include "menu/champions/ThemesSaleController.h"
#include "menu/statusbar/StatusBar.h"
#include "support/MenuFixture.h"

using Look = ButtonController::Look;
using State = ChampionShowcase::State;

namespace {

// The "-fa" suffix marks the localized name, so an expected toast with "Night-fa" proves that the
// shown name was used, while requests and lookups keep the plain "Night".
Classes::PurchasableChampionsComponent Offered(const QString& name, int cost, Words::Currency costType, int level,
                                               const QString& access = u"Level"_s)
{
    return {name, name + u"-fa"_s, cost, costType, Words::Of<Words::AccessType>(access), level};
}

// With the defaults the champion opens by level from level 1. Passing "Event" or a higher level
// makes a locked one with otherwise identical contents, so tests differ only in access.
Classes::Champions Hero(const QString& name, const QString& access = u"Level"_s, int level = 1)
{
    // The expected values below are worked out from these numbers. Themes cover a free one, one
    // from level 2, one for gems and one for events. Challenges add up to 4, of which level 1
    // reaches 2 and level 2 reaches 3. Leaving level 1 takes 10 cards and 100 coins and gives 20
    // XP; leaving level 2 takes 20 cards and 5 gems. Level 3 is the top and has no step.
    return {.NameEN = name,
            .NameFA = name + u"-fa"_s,
            .Gender = u"Male"_s,
            .Side = Words::Side::Citizen,
            .Rank = Words::ChampionRank::Rare,
            .Story = u"<b>story</b>"_s,
            .Themes = {Offered(u"Default"_s, 0, Words::Currency::Coin, 1),
                       Offered(u"Night"_s, 50, Words::Currency::Coin, 2),
                       Offered(u"Gold"_s, 30, Words::Currency::Gem, 1),
                       Offered(u"Mask"_s, 0, Words::Currency::Event, 1, u"Event"_s)},
            .ReActions = {Offered(u"Sitting Like"_s, 0, Words::Currency::Coin, 1),
                          Offered(u"Sitting Clap"_s, 20, Words::Currency::Coin, 1),
                          Offered(u"Sitting Laugh"_s, 5, Words::Currency::Gem, 1),
                          Offered(u"Sitting Angry"_s, 5, Words::Currency::Gem, 3)},
            .MaxLevel = 3,
            .Challenges = {{1, 2}, {2, 1}, {3, 1}},
            .TreasureSpeed = {{2, 10}},
            .EnergyRecovery = {{3, 5}},
            .AccessType = Words::Of<Words::AccessType>(access),
            .LevelRequired = level,
            .ChampionCost = 15,
            .CardForEachLevel = {{1, 10, 100, Words::Currency::Coin, 20}, {2, 20, 5, Words::Currency::Gem, 40}}};
}

// Holds one champion per situation: Kaveh is owned and active, Rival can be bought, Prize waits
// for an event and Later for level 9.
class Champions : public MenuFixture
{
protected:
    Champions()
    {
        // Order counts here: the collection's cards are checked by position, so index 2 has to
        // stay Prize.
        champions = {Hero(u"Kaveh"_s), Hero(u"Rival"_s), Hero(u"Prize"_s, u"Event"_s), Hero(u"Later"_s, u"Level"_s, 9)};
        // 120 coins pay Kaveh's first upgrade of 100, and 20 gems pay Rival's price of 15. Tests
        // that need a shortage lower these amounts.
        account.Coin = 120;
        account.Gem = 20;
        // Kaveh's 12 cards exceed the 10 his first step needs, so he starts ready to upgrade. Of
        // his reactions, one is free, one is at charge 0 and one has 9 uses left; "Sitting Angry"
        // is absent because it opens at level 3. Tests index these two collected lists by
        // position.
        account.Champions = {
            {.NameEN = u"Kaveh"_s,
             .Status = Words::Ownership::Collected,
             .State = Words::InUse::Active,
             .Level = 1,
             .Cards = 12,
             .CollectedReAction = {{u"Sitting Like"_s, 0}, {u"Sitting Clap"_s, 0}, {u"Sitting Laugh"_s, 9}},
             .CollectedThemes = {{u"Default"_s, Words::InUse::Enable, {}}}},
            {.NameEN = u"Rival"_s, .Status = Words::Ownership::UnLocked},
            {.NameEN = u"Prize"_s, .Status = Words::Ownership::Locked},
            {.NameEN = u"Later"_s, .Status = Words::Ownership::Locked}};
        // Has to follow the assignments above: tests rely on the player starting with this
        // account, for example with 20 gems, without sending an update first.
        Enter();
    }

    CharacterBox& Box() const { return Get<CharacterBox>(); }
    CharacterSaleController& Sale() const { return Get<CharacterSaleController>(); }
    ThemesSaleController& Themes() const { return Get<ThemesSaleController>(); }
    ReactionsSaleController& Reactions() const { return Get<ReactionsSaleController>(); }
    // Gives a reference into the account, so writing through it edits what the next message will
    // carry. The name must be one of the four from the constructor, because the search result is
    // dereferenced directly.
    Classes::ChampionDetails& Mine(const QString& name)
    {
        return *std::ranges::find(account.Champions, name, &Classes::ChampionDetails::NameEN);
    }

    /// Opens the collection and taps the champion's card, up to the screen's greeting.
    void Show(const QString& name)
    {
        Menu().Open(MenuScreen::Champions);
        // The collection is still loading right after it opens, so the tap has to wait.
        clock.Advance(1s);
        Box().Tap(name);
        clock.Advance(1s);
        // Forgets whatever opening the screens has sent, so that SentName later sees only what the
        // test itself caused.
        ClearSent();
    }
    // Sends the result word together with the account as it stands at this moment; edits meant to
    // belong to the answer must be made before the call. The 100 ms step is short enough that an
    // upgrade's bars are still moving afterwards.
    void Answer(const char* target, const QString& word)
    {
        Receive(target, {Personal(word), Personal(account)});
        clock.Advance(100ms);
    }
    /// An answer, what the player is then told and offered, and the screen free again.
    struct Said
    {
        const char* target;
        // An empty toast means that nothing may be told, and an empty lacking that no currency may
        // be reported short. Both are checked, so a row with neither demands silence.
        QString word, toast, lacking;
    };
    // Takes busy as a function because it has to be evaluated after the answer, and because the
    // sale screen and both panels each have their own lock. The lock must be gone within the 100
    // ms of Answer, before any toast has run out.
    void ExpectAnswered(const Said& said, const std::function<bool()>& busy)
    {
        Answer(said.target, said.word);
        EXPECT_EQ(Toast(), said.toast);
        EXPECT_FALSE(busy());
        // The shortage window is looked for only a second after the answer, separately from the
        // toast.
        clock.Advance(1s);
        EXPECT_EQ(LackingCurrency(), said.lacking);
        // Left open, the window would carry over into the next row and make its lacking check read
        // the old currency.
        if (Get<CurrencyLow>().IsOpen())
            Get<CurrencyLow>().Close();
        // Lets the toast run out, so that a following row which expects none does not read this
        // one's text.
        clock.Advance(5s);
        ClearSent();
    }
    // Strips the Unicode isolate marks U+2068 and U+2069, which keep left-to-right names in order
    // inside right-to-left text, so expectations can be written as plain strings.
    QString Toast() const { return ToastText().remove(QChar(0x2068)).remove(QChar(0x2069)); }
    // Reads the first personal argument of the latest such message: the champion for buying or
    // activating, the theme or the reaction for the panels. With nothing sent it returns an empty
    // string, which lets a test join the results of two methods.
    QString SentName(const char* method) const
    {
        const QList<Message> sent = Sent(method);
        return sent.isEmpty() ? QString() : sent.last().Personal(0);
    }
};

} // namespace

TEST(ChampionRules, BarsCountWhatTheLevelReachesOrThePlayerOwns)
{
    const Classes::Champions hero = Hero(u"Kaveh"_s);
    // Mask is collected but not worn. Ownership alone must make it count, since an event theme
    // does not open by level.
    Classes::ChampionDetails owned{.Level = 1, .CollectedThemes = {{u"Mask"_s, Words::InUse::Disable, {}}}};
    const ChampionRules::Bars one = ChampionRules::StatBars(hero, owned, 1);
    // Default, Gold and the owned Mask; three reactions; 2 of 4 challenges; no speed yet.
    EXPECT_EQ(one[0], (ChampionRules::Bar{4, 3}));
    // Three of four, as "Sitting Angry" opens only at level 3.
    EXPECT_EQ(one[1], (ChampionRules::Bar{4, 3}));
    EXPECT_EQ(one[2], (ChampionRules::Bar{4, 2}));
    // The first treasure speed of 10 comes at level 2, so level 1 has 0 of 10. The flag makes the
    // text a percentage.
    EXPECT_EQ(one[3], (ChampionRules::Bar{10, 0, true}));
    // The level is a separate argument, so the bars of the next level can be computed while the
    // owned champion stays at level 1.
    const ChampionRules::Bars two = ChampionRules::StatBars(hero, owned, 2);
    EXPECT_EQ(ChampionRules::BarText(one[2], two[2]).Text(), u"2  +1"_s);
    // Text pairs the present value with the gain: 0 now and 10 at level 2 give "0%  +10", the
    // percent sign standing only on the present value.
    EXPECT_EQ(ChampionRules::BarText(one[3], two[3]).Text(), u"0%  +10"_s);
    // Energy recovery starts at level 3, so it is still 0 at level 2. Comparing a bar with itself
    // leaves no gain to show.
    EXPECT_EQ(ChampionRules::BarText(two[4], two[4]).Text(), u"0%"_s);

    // Owned opens any theme; a level theme also opens at its level; an event one only when owned.
    owned.Level = 1;
    EXPECT_TRUE(ChampionRules::IsThemeLocked(hero.Themes[1], owned));
    owned.Level = 2;
    EXPECT_FALSE(ChampionRules::IsThemeLocked(hero.Themes[1], owned));
    EXPECT_FALSE(ChampionRules::IsThemeLocked(hero.Themes[3], owned));
    // With Mask no longer owned, even level 9 must not open it, which separates the event rule
    // from the level rule.
    owned.CollectedThemes.clear();
    owned.Level = 9;
    EXPECT_TRUE(ChampionRules::IsThemeLocked(hero.Themes[3], owned));

    EXPECT_EQ(ChampionRules::RankName(Words::ChampionRank::Legendary), u"افسانه ای"_s);
    // A rank word that is not known gives an empty name instead of some other rank's.
    EXPECT_EQ(ChampionRules::RankName(Words::Of<Words::ChampionRank>(u"Mythic")), QString());
    // Steps exist for levels 1 and 2 only, so the lookup at 3 has to report none.
    EXPECT_EQ(ChampionRules::LevelStep(hero, 3), std::nullopt);
    // Without a step for its level, a champion offers nothing to pay for, as at the top.
    const Classes::ChampionDetails stepless{
        .Status = Words::Ownership::Collected, .State = Words::InUse::Active, .Level = 7};
    Classes::Champions tall = hero;
    // Puts level 7 below the maximum, so that only the absent step can lead to TopLevel, not the
    // comparison with the top.
    tall.MaxLevel = 10;
    EXPECT_EQ(ChampionRules::OfferOf(tall, stepless), ChampionRules::Offer::TopLevel);
}

TEST(ChampionRules, ACardOpensByLevelOrByStatusAndOtherwiseSaysWhy)
{
    using ChampionRules::Card;
    const Classes::Champions later = Hero(u"Later"_s, u"Level"_s, 9);
    const Classes::Champions prize = Hero(u"Prize"_s, u"Event"_s);
    const Classes::ChampionDetails locked{.Status = Words::Ownership::Locked};
    const Classes::ChampionDetails unlocked{.Status = Words::Ownership::UnLocked};
    // The last argument is the player's level, not the champion's: 8 is one short of the required
    // 9.
    EXPECT_EQ(ChampionRules::CardOf(later, &locked, 8), Card::LockedByLevel);
    // Reaching level 9 opens the card although the status still says Locked; for this kind of
    // access the level decides.
    EXPECT_EQ(ChampionRules::CardOf(later, &locked, 9), Card::Opens);
    // A null entry stands for a champion the account does not list. The card is then still judged,
    // here by level 3 against 9.
    EXPECT_EQ(ChampionRules::CardOf(later, nullptr, 3), Card::LockedByLevel);
    // No level helps an event champion: 99 stays locked, while the next case opens at level 1
    // through its status.
    EXPECT_EQ(ChampionRules::CardOf(prize, &locked, 99), Card::LockedForEvents);
    EXPECT_EQ(ChampionRules::CardOf(prize, &unlocked, 1), Card::Opens);
}

TEST_F(Champions, TheCollectionShowsEveryChampionAndTellsWhyALockedOneStaysShut)
{
    Menu().Open(MenuScreen::Champions);
    // Checked before the clock moves, because the loading state is over after the second that
    // follows.
    EXPECT_TRUE(Box().IsLoading());
    clock.Advance(1s);
    const QVariantList cards = Box().Cards();
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards[0].toMap().value(u"card"_s), u"open"_s);
    EXPECT_EQ(cards[1].toMap().value(u"card"_s), u"open"_s);
    EXPECT_EQ(cards[2].toMap().value(u"card"_s), u"event"_s);
    EXPECT_EQ(cards[3].toMap().value(u"card"_s), u"level"_s);
    QStringList chips;
    for (const QVariant& card : cards)
        chips << card.toMap().value(u"chip"_s).toString();
    // Each card tells something different although the first two are both open: Kaveh is active,
    // Rival is for sale. The 9 in the last chip is the level required of the player.
    EXPECT_EQ(chips, (QStringList{u"فعال"_s, u"قابل خرید"_s, u"دریافت در رویداد ها"_s, u"سطح 9"_s}));
    // The card's own picture, not one whose name merely contains it.
    EXPECT_EQ(cards[0].toMap().value(u"picture"_s).toUrl().path(), u"/Kaveh/Card/Main"_s);

    Box().Tap(u"Later"_s);
    EXPECT_EQ(Toast(), u"هنوز به سطح مورد نیاز نرسیدی!"_s);
    Box().Tap(u"Prize"_s);
    EXPECT_EQ(Toast(), u"هنوز قفل قهرمان رو باز نکردی!"_s);
    // Neither locked card may have opened the sale screen; this has to be checked before Kaveh's
    // tap, which does open it.
    EXPECT_FALSE(Sale().IsShown());
    Box().Tap(u"Kaveh"_s);
    EXPECT_TRUE(Sale().IsShown());
    EXPECT_EQ(Sale().Stage()->Champion(), u"Kaveh"_s);
}

TEST_F(Champions, TheUnlockAnswerBreaksTheLockOnlyForItsExactWord)
{
    Menu().Open(MenuScreen::Champions);
    clock.Advance(1s);
    // These edits are the server's news. They must reach the player only through the accepted
    // answer further down.
    Mine(u"Prize"_s).Status = Words::Ownership::UnLocked;
    account.Gem = 5;
    // Case matters: this answer expects "successful", so the capitalized word, which the purchase
    // answers do use, must neither update the gems from 20 to 5 nor start the break.
    Receive("ResultUnlockChampion", {Personal("Successful"), Personal(account), Personal("Prize")});
    EXPECT_EQ(player.u().Gem, 20);
    EXPECT_TRUE(Box().Breaking().isEmpty());

    for (const QString& code : {u"x01UC_EUNF"_s, u"x02UC_ECNF"_s, u"x03UC_EUU"_s}) {
        // The code goes into the toast unchanged, so the player can quote it to support.
        Receive("ResultUnlockChampion", {Personal(code), Personal(account), Personal("Prize")});
        EXPECT_EQ(Toast(), u"خطای کد "_s + code + u" جهت رفع خطا با پشتیبانی در تماس باشید"_s);
    }
    // Waits out the last error toast; otherwise the empty toast expected next would not show that
    // GemLow stays silent.
    clock.Advance(5s);
    Receive("ResultUnlockChampion", {Personal("GemLow"), Personal(account), Personal("Prize")});
    EXPECT_EQ(Toast(), QString());
    EXPECT_TRUE(Box().Breaking().isEmpty());

    // The account is taken over at once, so the gems drop to 5 immediately, but the card keeps its
    // old look until the animation has ended.
    Receive("ResultUnlockChampion", {Personal("successful"), Personal(account), Personal("Prize")});
    EXPECT_EQ(player.u().Gem, 5);
    EXPECT_EQ(Box().Breaking(), u"Prize"_s);
    const auto chip = [this] { return Box().Cards()[2].toMap().value(u"chip"_s).toString(); };
    EXPECT_EQ(chip(), u"دریافت در رویداد ها"_s) << "until the lock has broken";
    // The lock waits, then shakes; only after both times does the break reach step 2.
    clock.Advance(CharacterBox::kShakeDelay + CharacterBox::kShake);
    EXPECT_EQ(Box().BreakStep(), 2);
    // Once the break has run, the marker is cleared and the card is read from the new status: open
    // and for sale.
    clock.Advance(CharacterBox::kBreak);
    EXPECT_TRUE(Box().Breaking().isEmpty());
    EXPECT_EQ(Box().Cards()[2].toMap().value(u"card"_s), u"open"_s);
    EXPECT_EQ(chip(), u"قابل خرید"_s);
}

TEST_F(Champions, ThePriceButtonFollowsTheChampionsState)
{
    // Rows run against the two steps of Kaveh. "few cards" has 3 of 10, and "few coins" also has
    // only 40 of 100. "gem step" has no coins but is still payable, because level 2 costs 5 of the
    // 20 gems. "idle" stands at the top level too, yet offers activation, so being inactive is
    // judged before the maximum level.
    const struct
    {
        const char* name;
        Words::Ownership status;
        Words::InUse state;
        int level, cards, coins;
        Look look;
        QString caption, price, currency;
    } cases[] = {
        {"ready", Words::Ownership::Collected, Words::InUse::Active, 1, 12, 120, Look::Normal, u"ارتقای سطح"_s,
         u"100"_s, u"Coin"_s},
        {"few cards", Words::Ownership::Collected, Words::InUse::Active, 1, 3, 120, Look::Disabled, u"ارتقای سطح"_s,
         u"100"_s, u"Coin"_s},
        // The balance is judged before the cards.
        {"few coins", Words::Ownership::Collected, Words::InUse::Active, 1, 3, 40, Look::LowCurrency, u"ارتقای سطح"_s,
         u"100"_s, u"Coin"_s},
        {"gem step", Words::Ownership::Collected, Words::InUse::Active, 2, 25, 0, Look::Normal, u"ارتقای سطح"_s, u"5"_s,
         u"Gem"_s},
        {"top", Words::Ownership::Collected, Words::InUse::Active, 3, 0, 120, Look::Disabled, u"حداکثر سطح"_s, {}, {}},
        {"idle", Words::Ownership::Collected, {}, 3, 0, 120, Look::Normal, u"فعال سازی"_s, {}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Classes::ChampionDetails& mine = Mine(u"Kaveh"_s);
        mine.Status = each.status;
        mine.State = each.state;
        mine.Level = each.level;
        mine.Cards = each.cards;
        account.Coin = each.coins;
        // Delivers the row before the screen opens, so the button is built from the new state.
        Receive("UpdateUserData", {Personal(account)});
        Show(u"Kaveh"_s);
        const ButtonController& button = *Sale().Button();
        EXPECT_EQ(button.CurrentLook(), each.look);
        EXPECT_EQ(button.Text(), each.caption);
        EXPECT_EQ(button.Price(), each.price);
        EXPECT_EQ(button.Currency(), each.currency);
        // The screen has to be fully closed before the next row, since Show starts again from the
        // collection.
        Sale().ClosePanel(true);
        clock.Advance(1s);
        EXPECT_FALSE(Sale().IsShown());
    }
    // At the top the bar is full and the cards say nothing.
    Mine(u"Kaveh"_s).State = Words::InUse::Active;
    // The last row left Kaveh at level 3, the maximum. Active again, he has nothing left to offer.
    Receive("UpdateUserData", {Personal(account)});
    Show(u"Kaveh"_s);
    EXPECT_EQ(Sale().CardsText(), QString());
    // A disabled look does not make the button deaf: the click still explains why nothing can be
    // done.
    Sale().Button()->Click();
    EXPECT_EQ(Toast(), u"قهرمان Kaveh-fa به حداکثر سطح خود رسیده"_s);

    Sale().ClosePanel(true);
    clock.Advance(1s);
    Show(u"Rival"_s);
    EXPECT_EQ(Sale().Button()->Text(), u"خرید"_s);
    EXPECT_EQ(Sale().Button()->Price(), u"15"_s);
    // The champion's price is a bare number without a currency of its own; it is shown in gems.
    EXPECT_EQ(Sale().Button()->Currency(), u"Gem"_s);
}

TEST_F(Champions, EveryAnswerToBuyingActivatingAndUpgradingGivesTheScreenBack)
{
    // The account is never edited in this test, so Rival stays unbought in it and even a
    // "Successful" purchase leaves something to click for the next row. Answers are delivered
    // whatever the click had asked for. "Unheard" stands for a word that no handler knows: it says
    // nothing but must still release the screen.
    const Said answers[] = {
        {"ResultBuyChampion", u"Successful"_s, {}, {}},
        {"ResultBuyChampion", u"GemLow"_s, {}, u"Gem"_s},
        {"ResultBuyChampion", u"x01BC_EUNF"_s, u"خطای کد x01BC_EUNF جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultBuyChampion", u"x02BC_ECNF"_s, u"خطای کد x02BC_ECNF جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultBuyChampion", u"x03BC_EUU"_s, u"خطای کد x03BC_EUU جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultBuyChampion", u"Unheard"_s, {}, {}},
        {"ResultActivateChampion", u"Successful"_s, u"Rival-fa انتخاب شد"_s, {}},
        {"ResultActivateChampion", u"ChampionIsNotCollected"_s, u"هنوز Rival-fa رو نخریدی!"_s, {}},
        {"ResultActivateChampion", u"x02AC_EUU"_s, u"خطای کد x02AC_EUU جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultActivateChampion", u"x01AC_ECNF"_s, u"خطای کد x01AC_ECNF جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultUpgradeChampion", u"CoinLow"_s, {}, u"Coin"_s},
        {"ResultUpgradeChampion", u"GemLow"_s, {}, u"Gem"_s},
        {"ResultUpgradeChampion", u"CardLow"_s, u"کارت های شما کافی نیست"_s, {}},
        {"ResultUpgradeChampion", u"x01UC_EUUC"_s, u"خطای کد x01UC_EUUC جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultUpgradeChampion", u"x02UC_EUUG"_s, u"خطای کد x02UC_EUUG جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultUpgradeChampion", u"x03UC_EC"_s, u"خطای کد x03UC_EC جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultUpgradeChampion", u"x04UC_CNF"_s, u"خطای کد x04UC_CNF جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {"ResultUpgradeChampion", u"Unheard"_s, {}, {}},
    };
    Show(u"Rival"_s);
    for (const auto& each : answers) {
        SCOPED_TRACE((QString::fromLatin1(each.target) + u' ' + each.word).toStdString());
        Sale().Button()->Click();
        // While a request is out, the screen locks itself without raising the general waiting
        // overlay.
        EXPECT_TRUE(Sale().IsBusy() && !services.waiting.IsBusy()) << "the lock alone";
        // Joined, the two names must read "Rival" once: exactly one of the requests may have been
        // sent, since both together would give "RivalRival".
        EXPECT_EQ(SentName("BuyChampion") + SentName("ActivateChampion"), u"Rival"_s);
        ExpectAnswered(each, [this] { return Sale().IsBusy(); });
    }
}

TEST_F(Champions, ABoughtChampionsCardBarTakesItsFirstStepWhateverItsCards)
{
    Show(u"Rival"_s);
    Sale().Button()->Click();
    // Plays the server's side of the purchase: owned at level 1, with 4 cards already collected
    // and 20 - 15 = 5 gems left.
    Classes::ChampionDetails& rival = Mine(u"Rival"_s);
    rival.Status = Words::Ownership::Collected;
    rival.Level = 1;
    rival.Cards = 4;
    account.Gem = 5;
    Answer("ResultBuyChampion", u"Successful"_s);
    // The text tells the real count of 4 out of the 10 the first step needs, while the bar stands
    // at 1.
    EXPECT_EQ(Sale().CardsText(), u"4/10"_s);
    EXPECT_EQ(Sale().CardsBar(), 1);
    EXPECT_EQ(Sale().Bursts(), 1);

    // Shown again, the bar holds the cards.
    Sale().ClosePanel(true);
    clock.Advance(1s);
    Show(u"Rival"_s);
    EXPECT_EQ(Sale().CardsBar(), 4);
}

TEST_F(Champions, AnUpgradeMovesTheBarsAndCountsTheCurrencyOfTheStepPaid)
{
    Show(u"Kaveh"_s);
    // Ready because 12 cards cover 10 and 120 coins cover 100. The promised 20 XP belong to the
    // same step.
    EXPECT_TRUE(Sale().IsUpgradeReady());
    EXPECT_EQ(Sale().RewardXp(), u"20 XP"_s);
    // The gains of the next level show while an upgrade is ready.
    EXPECT_EQ(Sale().Bars()[2].toMap().value(u"text"_s).value<Markup>().Text(), u"2  +1"_s);
    Sale().Button()->Click();
    ASSERT_EQ(SentName("UpgradeChampion"), u"Kaveh"_s);

    // The test does the server's arithmetic: 12 - 10 = 2 cards and 120 - 100 = 20 coins.
    Mine(u"Kaveh"_s).Level = 2;
    Mine(u"Kaveh"_s).Cards = 2;
    account.Coin = 20;
    Answer("ResultUpgradeChampion", u"Successful"_s);
    EXPECT_EQ(Sale().Level(), 2);
    EXPECT_EQ(Sale().CardsText(), u"2/20"_s);
    // The value jumps to 3 at once, 2 challenges from level 1 plus 1 from level 2, while the text
    // keeps the old 2 until the move is over.
    EXPECT_EQ(Sale().Bars()[2].toMap().value(u"value"_s), 3);
    // The words follow once the bars are there.
    EXPECT_EQ(Sale().Bars()[2].toMap().value(u"text"_s).value<Markup>().Text(), u"2"_s);
    EXPECT_EQ(Sale().Glows(), 1);
    // Unlike the other answers, a successful upgrade holds the screen until the bars have arrived.
    EXPECT_TRUE(Sale().IsBusy());
    clock.Advance(CharacterSaleController::kBarsMove);
    EXPECT_FALSE(Sale().IsBusy());
    EXPECT_EQ(Sale().Bars()[2].toMap().value(u"text"_s).value<Markup>().Text(), u"3"_s);
    clock.Advance(1s);
    // Coins are counted down because the paid step cost coins, although the button already asks
    // for gems, the currency of the step from level 2.
    EXPECT_EQ(Menu().Status().Coin()->Value(), 20);
    EXPECT_EQ(Sale().Button()->Currency(), u"Gem"_s);
}

TEST_F(Champions, ThemesSweepOntoTheStageAndTheWornOneComesBackOnClosing)
{
    // Level 2 is what opens Night; at level 1 its button could not offer a purchase.
    Mine(u"Kaveh"_s).Level = 2;
    Receive("UpdateUserData", {Personal(account)});
    Show(u"Kaveh"_s);
    ASSERT_TRUE(Sale().IsPackageShown());
    ChampionShowcase& stage = *Sale().Stage();
    Sale().OpenThemes();
    clock.Advance(1s);
    ASSERT_TRUE(Themes().IsOpen());
    EXPECT_EQ(Themes().Button()->Text(), u"فعال"_s);

    Themes().SelectTheme(u"Night"_s);
    // The panel stays locked during the sweep, but the button already speaks for the newly chosen
    // theme.
    EXPECT_TRUE(Themes().IsBusy());
    EXPECT_EQ(Themes().Button()->Text(), u"خرید"_s);
    clock.Advance(ChampionShowcase::kSweep);
    // The stage has two places and the sweep alternates between them: the first change ends in
    // StateTwo with the first place emptied, the next one returns to StateOne.
    EXPECT_EQ(stage.CurrentState(), State::StateTwo);
    EXPECT_EQ(stage.ShownTheme(), u"Night"_s);
    EXPECT_TRUE(stage.FirstTheme().isEmpty());
    Themes().SelectTheme(u"Gold"_s);
    clock.Advance(ChampionShowcase::kSweep);
    EXPECT_EQ(stage.CurrentState(), State::StateOne);
    EXPECT_EQ(stage.ShownTheme(), u"Gold"_s);

    // Locked for events, or below its level.
    Themes().SelectTheme(u"Mask"_s);
    // Mask is an event theme that Kaveh does not own, so the button is disabled and its click
    // names the reason.
    clock.Advance(ChampionShowcase::kSweep);
    EXPECT_EQ(Themes().Button()->CurrentLook(), Look::Disabled);
    Themes().Button()->Click();
    EXPECT_EQ(Toast(), u"تم Mask-fa با شرکت در رویدادها به دست می آید"_s);

    Themes().ClosePanel();
    // Closing with an unworn theme on the stage first sweeps the worn one back, so the panel is
    // still shown until that has finished.
    EXPECT_TRUE(Themes().IsShown());
    clock.Advance(ChampionShowcase::kSweep + 1s);
    EXPECT_FALSE(Themes().IsShown());
    EXPECT_EQ(stage.ShownTheme(), u"Default"_s);
}

TEST_F(Champions, EveryAnswerToBuyingAndWearingAThemeSaysWhatHappened)
{
    Mine(u"Kaveh"_s).Level = 2;
    Receive("UpdateUserData", {Personal(account)});
    Show(u"Kaveh"_s);
    Sale().OpenThemes();
    clock.Advance(1s);
    Themes().SelectTheme(u"Night"_s);
    clock.Advance(ChampionShowcase::kSweep);

    // Row order matters. All purchase rows before "Successful" need Night still unowned, and the
    // wearing rows need it bought. Wearing it comes last, because the button then has nothing more
    // to offer.
    const Said answers[] = {
        {"ResultBuyChampionTheme", u"CoinLow"_s, {}, u"Coin"_s},
        {"ResultBuyChampionTheme", u"GemLow"_s, {}, u"Gem"_s},
        {"ResultBuyChampionTheme", u"AlreadyPurchased"_s, u"تم Night-fa قبلا خریداری شده"_s, {}},
        {"ResultBuyChampionTheme",
         u"x01BCT_EUUCG"_s,
         u"خطای کد x01BCT_EUUCG جهت رفع خطا با پشتیبانی در تماس باشید"_s,
         {}},
        {"ResultBuyChampionTheme",
         u"x02BCT_EUUCC"_s,
         u"خطای کد x02BCT_EUUCC جهت رفع خطا با پشتیبانی در تماس باشید"_s,
         {}},
        {"ResultBuyChampionTheme", u"Unheard"_s, {}, {}},
        {"ResultBuyChampionTheme", u"Successful"_s, u"تم Night-fa خریداری شد"_s, {}},
        {"ResultEnableChampionTheme", u"UserHaveNotThisTheme"_s, u"تم Night-fa خریداری نشده"_s, {}},
        {"ResultEnableChampionTheme",
         u"x02CECT_EUU"_s,
         u"خطای کد x02CECT_EUU جهت رفع خطا با پشتیبانی در تماس باشید"_s,
         {}},
        {"ResultEnableChampionTheme", u"Successful"_s, u"تم Night-fa فعال شد"_s, {}},
    };
    for (const auto& each : answers) {
        SCOPED_TRACE(each.word.toStdString());
        if (QByteArray(each.target) == "ResultBuyChampionTheme") {
            Themes().Button()->Click();
            EXPECT_EQ(SentName("BuyChampionTheme"), u"Night"_s);
            if (each.word == u"Successful")
                Mine(u"Kaveh"_s).CollectedThemes.append({u"Night"_s, Words::InUse::Disable, {}});
        } else {
            ASSERT_EQ(Themes().Button()->Text(), u"فعال سازی"_s);
            Themes().Button()->Click();
            EXPECT_EQ(SentName("EnableChampionTheme"), u"Night"_s);
            if (each.word == u"Successful") {
                // Index 0 is Default and index 1 is Night, appended by the purchase row. Both are
                // changed together so that exactly one theme is worn.
                Mine(u"Kaveh"_s).CollectedThemes[0].Status = Words::InUse::Disable;
                Mine(u"Kaveh"_s).CollectedThemes[1].Status = Words::InUse::Enable;
            }
        }
        // Must be read before the answer, which releases the lock.
        EXPECT_TRUE(Themes().IsBusy() && !services.waiting.IsBusy()) << "the lock alone";
        ExpectAnswered(each, [this] { return Themes().IsBusy(); });
    }
    EXPECT_EQ(Themes().Button()->Text(), u"فعال"_s);
    EXPECT_EQ(Sale().activeThemeName, u"Night"_s);
    // Closing keeps the theme now worn on the stage.
    Themes().ClosePanel();
    clock.Advance(1s);
    EXPECT_FALSE(Themes().IsShown());
    EXPECT_EQ(Sale().Stage()->ShownTheme(), u"Night"_s);

    // From the second place the zone sweeps back, and rests a moment, before the screen closes.
    ASSERT_EQ(Sale().Stage()->CurrentState(), State::StateTwo);
    Sale().ClosePanel();
    // Stops 100 ms short of the sweep back plus its rest, where the screen must still be open; the
    // next 150 ms pass that point by 50 ms.
    clock.Advance(ChampionShowcase::kSweepBack + ChampionShowcase::kRestAfterSweepBack - 100ms);
    EXPECT_TRUE(Sale().IsOpen());
    clock.Advance(150ms);
    EXPECT_FALSE(Sale().IsOpen());
}

TEST_F(Champions, AThemeNoLongerForSaleOrUnknownToTheServerChangesTheCards)
{
    Show(u"Kaveh"_s);
    Sale().OpenThemes();
    clock.Advance(1s);
    Themes().SelectTheme(u"Gold"_s);
    clock.Advance(ChampionShowcase::kSweep);
    ASSERT_EQ(Themes().Button()->Text(), u"خرید"_s);
    Themes().Button()->Click();
    Answer("ResultBuyChampionTheme", u"ThemeIsNotPurchasable"_s);
    EXPECT_EQ(Toast(), u"امکان خرید تم Gold-fa وجود ندارد!"_s);
    EXPECT_EQ(Themes().Button()->CurrentLook(), Look::Disabled);

    // Going to another theme and back makes the button be worked out anew. It staying disabled
    // proves that the refusal is remembered for Gold and was not just a passing look.
    Themes().SelectTheme(u"Night"_s);
    clock.Advance(ChampionShowcase::kSweep);
    Themes().SelectTheme(u"Gold"_s);
    clock.Advance(ChampionShowcase::kSweep);
    EXPECT_EQ(Themes().Button()->CurrentLook(), Look::Disabled);

    // Sent with Receive rather than Answer, so that no time passes before the checks. Here the
    // waiting overlay does come up, on top of the panel's own lock.
    Receive("ResultBuyChampionTheme", {Personal("CantFindTheme"), Personal(account)});
    EXPECT_EQ(Toast(), u"عدم شناسایی تم"_s);
    EXPECT_TRUE(Themes().IsBusy());
    EXPECT_TRUE(services.waiting.IsBusy());
    // The overlay goes first and the lock stays, so the player sees the sweep to Default but
    // cannot act until it ends.
    clock.Advance(1s);
    EXPECT_FALSE(services.waiting.IsBusy()) << "the overlay still covers the sweep back to the worn theme";
    EXPECT_TRUE(Themes().IsBusy());
    clock.Advance(ChampionShowcase::kSweep);
    EXPECT_FALSE(Themes().IsBusy());
    EXPECT_EQ(Themes().ShowingTheme(), u"Default"_s);
    EXPECT_EQ(Sale().Stage()->ShownTheme(), u"Default"_s);
}

TEST_F(Champions, AReactionsChargeLineAndButtonFollowItsUses)
{
    Show(u"Kaveh"_s);
    Sale().OpenReactions();
    clock.Advance(1s);
    ASSERT_TRUE(Reactions().IsOpen());
    // One row for each source of the line: free without limit, charge used up, few uses left,
    // level too low (1 against 3), and a name the champion does not have, which must be refused
    // and not crash.
    const struct
    {
        QString name, line, caption;
        Look look;
    } cases[] = {
        {u"Sitting Like"_s, u"تعداد دفعات قابل استفاده : ∞"_s, u"رایگان"_s, Look::Disabled},
        {u"Sitting Clap"_s, u"اتمام شارژ"_s, u"افزایش شارژ"_s, Look::Normal},
        {u"Sitting Laugh"_s, u"فقط 9 بار قابل استفاده است"_s, u"افزایش شارژ"_s, Look::Normal},
        {u"Sitting Angry"_s, u"هنوز به سطح مورد نیاز نرسیدی!"_s, u"غیر فعال"_s, Look::Disabled},
        {u"Sitting Nothing"_s, u"درخواست نامعتبر !"_s, u"غیر فعال"_s, Look::Disabled},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name.toStdString());
        Reactions().InitButton(each.name);
        EXPECT_EQ(Reactions().ChargeLine().Text(), each.line);
        EXPECT_EQ(Reactions().Button()->Text(), each.caption);
        EXPECT_EQ(Reactions().Button()->CurrentLook(), each.look);
    }
    // Index 2 is "Sitting Laugh". Going from 9 to 10 uses crosses the border of the wording: 9
    // reads as "only 9", 10 as a plain count.
    Mine(u"Kaveh"_s).CollectedReAction[2].Charge = 10;
    // Two gems do not cover the 5 that a charge costs.
    account.Gem = 2;
    Receive("UpdateUserData", {Personal(account)});
    Reactions().InitButton(u"Sitting Laugh"_s);
    EXPECT_EQ(Reactions().ChargeLine().Text(), u"تعداد دفعات قابل استفاده : 10"_s);
    // Short of gems, the button offers to buy.
    EXPECT_EQ(Reactions().Button()->CurrentLook(), Look::LowCurrency);
    EXPECT_EQ(Reactions().Button()->Text(), u"خرید"_s);

    // A second tap while the preview still acts is not taken.
    Reactions().OnSelectReaction(u"Sitting Clap"_s);
    EXPECT_EQ(Reactions().Acting(), u"Sitting Clap"_s);
    clock.Advance(ReactionsSaleController::kPickRest);
    // The pick's own rest is over by now, but the preview is still acting, so the choice has to
    // stay on "Sitting Clap" until kActing has run too.
    Reactions().OnSelectReaction(u"Sitting Laugh"_s);
    EXPECT_EQ(Reactions().Selected(), u"Sitting Clap"_s);
    clock.Advance(ReactionsSaleController::kActing);
    EXPECT_TRUE(Reactions().Acting().isEmpty());
    Reactions().OnSelectReaction(u"Sitting Laugh"_s);
    EXPECT_EQ(Reactions().Selected(), u"Sitting Laugh"_s);
}

TEST_F(Champions, EveryAnswerToChargingAReactionSaysWhatHappened)
{
    Show(u"Kaveh"_s);
    Sale().OpenReactions();
    clock.Advance(1s);
    Reactions().OnSelectReaction(u"Sitting Clap"_s);
    // Lets the preview finish before the first click.
    clock.Advance(ReactionsSaleController::kActing);
    const char* charged = "ResultChargeChampionReaction";
    // Success stands last, since it changes the charge and the balance that the earlier rows start
    // from.
    const Said answers[] = {
        {charged, u"CoinLow"_s, {}, u"Coin"_s},
        {charged, u"GemLow"_s, {}, u"Gem"_s},
        {charged,
         u"UserHaveNotThisReaction"_s,
         u"سطح قهرمان شما برای استفاده از ری اکشن Sitting Clap-fa کافی نیست"_s,
         {}},
        {charged, u"x01CCR_EUUCG"_s, u"خطای کد x01CCR_EUUCG جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {charged, u"x02CCR_EUUCC"_s, u"خطای کد x02CCR_EUUCC جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {charged, u"x03CCT_ECRNF"_s, u"خطای کد x03CCT_ECRNF جهت رفع خطا با پشتیبانی در تماس باشید"_s, {}},
        {charged, u"Unheard"_s, {}, {}},
        {charged, u"Successful"_s, u"ری اکشن Sitting Clap-fa شارژ شد"_s, {}},
    };
    for (const auto& each : answers) {
        SCOPED_TRACE(each.word.toStdString());
        Reactions().Button()->Click();
        EXPECT_EQ(SentName("ChargeChampionReaction"), u"Sitting Clap"_s);
        EXPECT_TRUE(Reactions().IsBusy() && !services.waiting.IsBusy()) << "the lock alone";
        if (each.word == u"Successful") {
            // Index 1 is "Sitting Clap", whose charge costs 20 coins: 120 - 20 = 100.
            Mine(u"Kaveh"_s).CollectedReAction[1].Charge = 5;
            account.Coin = 100;
        }
        ExpectAnswered(each, [this] { return Reactions().IsBusy(); });
    }
    EXPECT_EQ(Reactions().ChargeLine().Text(), u"فقط 5 بار قابل استفاده است"_s);
    EXPECT_EQ(Menu().Status().Coin()->Value(), 100);
}

TEST_F(Champions, LeavingTheScreenLetsItsModelsGoButTheHomeChampionAndFollowsANewOne)
{
    const ChampionCache& cache = Get<ChampionCache>();
    Show(u"Rival"_s);
    // Models are kept under "champion/theme". Rival's is held for the stage and Kaveh's as the
    // home champion, so both are there at once.
    EXPECT_TRUE(cache.IsHeld(u"Rival/Default"_s));
    EXPECT_TRUE(cache.IsHeld(u"Kaveh/Default"_s));
    Sale().Button()->Click();
    Mine(u"Rival"_s).Status = Words::Ownership::Collected;
    Mine(u"Rival"_s).Level = 1;
    // Without cards the bought champion reads 0/10, the need of level 1, and having Default as the
    // worn theme gives it the model name "Rival/Default".
    Mine(u"Rival"_s).CollectedThemes = {{u"Default"_s, Words::InUse::Enable, {}}};
    Answer("ResultBuyChampion", u"Successful"_s);
    // The bar follows the cards of the level just bought.
    EXPECT_EQ(Sale().CardsText(), u"0/10"_s);
    Sale().Button()->Click();
    ASSERT_EQ(SentName("ActivateChampion"), u"Rival"_s);
    // Kaveh has to step down in the same account that raises Rival, so that only one champion is
    // active when the answer arrives.
    Mine(u"Kaveh"_s).State = Words::InUse::Unknown;
    Mine(u"Rival"_s).State = Words::InUse::Active;
    Answer("ResultActivateChampion", u"Successful"_s);
    clock.Advance(1s);

    Sale().ClosePanel();
    clock.Advance(1s);
    EXPECT_FALSE(Sale().IsShown());
    EXPECT_EQ(player.ActiveChamp().FullName, u"Rival/Default"_s);
    // Rival's model survives the closing because it now belongs to the home champion; Kaveh's is
    // neither on the stage nor at home and is let go.
    EXPECT_TRUE(cache.IsHeld(u"Rival/Default"_s));
    EXPECT_FALSE(cache.IsHeld(u"Kaveh/Default"_s));
    // A name that would reach another champion's assets makes no model.
    EXPECT_FALSE(Sale().Stage()->Load(u"../Kaveh"_s, u"Default"_s));
}
