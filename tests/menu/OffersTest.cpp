/*
 * Drives the offers layer in a menu whose shop holds four banners, with descriptions served from a
 * hash. The fixture fills the shop and enters the menu; a test may then alter a banner or a
 * description, hand the shop data over again and open the layer. It reads the title, timer and
 * button state, presses buy or skip, and plays the server by answering with one result word. Time
 * is moved by advancing the clock, which also lets requests go out and fades finish.
 */
#include "audio/Audio.h"
#include "core/Dates.h"
#include "menu/offers/OfferManager.h"
#include "support/MenuFixture.h"
#include "wire/Json.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Offers : public MenuFixture
{
protected:
    Offers()
    {
        const QDateTime now = clock.Now();
        // The tests reach these banners by index and rely on their order. b1 ends in 30 hours, b2
        // is marked bought below, b3 has no end, and b4 gets a description that cannot be read. Of
        // the four, Starter and then Gold should appear.
        shopData.SupplyBanners = {Banner(u"b1"_s, u"Starter"_s, now.addSecs(30 * 3600)),
                                  Banner(u"b2"_s, u"Bought"_s, now.addSecs(3600)), Banner(u"b3"_s, u"Gold"_s, {}),
                                  Banner(u"b4"_s, u"Broken"_s, {})};
        shopData.SupplyBanners[1].Purchased = true;
        descriptions.insert(u"Offers/Starter"_s, Describe(u"Starter"_s, true));
        descriptions.insert(u"Offers/Bought"_s, Describe(u"Bought"_s, true));
        descriptions.insert(u"Offers/Gold"_s, Describe(u"Gold"_s, false));
        descriptions.insert(u"Offers/Broken"_s, "not base64 of json");
        // The shop data is complete before this call. A test that changes it afterwards has to
        // pass it on with SetShopData, or the change stays in the fixture's own copy.
        Enter();
        // The lookup runs when the panel asks, so a test can still replace or clear descriptions
        // after construction. An address that is not in the hash gives an empty byte array.
        Panel().descriptionOf = [this](const QString& address) { return descriptions.value(address); };
    }

    static Classes::SupplyBanners Banner(const QString& id, const QString& name, const QDateTime& end)
    {
        // An invalid `end` makes a banner without expiry: the flag is false and the date text
        // empty. Config is also the key under which `descriptions` holds the banner's description.
        return {.Id = id,
                .State = true,
                .ProductType = Words::ProductType::Banner,
                .SupplyNameEn = name,
                .Config = u"Offers/"_s + name,
                .Expiry = end.isValid(),
                .ExpireDate = end.isValid() ? Dates::Format(end) : QString(),
                .CurrencyType = Words::Currency::Gem,
                .Currency = u"15"_s};
    }
    static QByteArray Describe(const QString& name, bool timed)
    {
        // OfferName links a description to the banner it sells, by that banner's SupplyNameEn. It
        // need not be the banner whose Config led to the description.
        const Classes::OfferConfig config{.OfferName = name,
                                          .BundleKey = u"Offers/"_s + name + u"/Picture"_s,
                                          .TextTitle = {u"<b>"_s + name, u"Lilita"_s},
                                          .NeedTimer = timed};
        return Json::Write(config).toUtf8().toBase64();
    }

    OfferManager& Panel() const { return Get<OfferManager>(); }
    void Answer(const QString& word)
    {
        // The answer carries the result word first and the account second. The short advance
        // afterwards lets the panel act on it before the test looks.
        const Classes::ShoppingCallBack answer{.ServerMessage = word};
        Receive("ResultShoppingStore", {Personal(answer), Personal(account)});
        clock.Advance(100ms);
    }

    QHash<QString, QByteArray> descriptions;
};

} // namespace

TEST_F(Offers, EachBannerOnOfferWithADescriptionShowsInTurnWithItsCountdown)
{
    // The end is set again from the current time, so the exact countdown below does not depend on
    // how far the clock has moved since the fixture was built.
    shopData.SupplyBanners[0].ExpireDate = Dates::Format(clock.Now().addSecs(30 * 3600));
    player.SetShopData(shopData);
    Menu().Open(MenuScreen::Offers);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Title().Text(), u"<b>Starter"_s) << "downloaded text is shown as it stands";
    // The parts are days, hours, minutes and seconds: 30 hours are one day and six hours.
    EXPECT_EQ(Panel().Timer(), u"01:06:00:00"_s);
    clock.Advance(61s);
    // 108000 seconds less 61 leave 107939, which is one day, 5 hours, 58 minutes and 59 seconds.
    EXPECT_EQ(Panel().Timer(), u"01:05:58:59"_s);

    Panel().Skip();
    EXPECT_EQ(Panel().Title().Text(), u"<b>Gold"_s) << "a bought banner and an unreadable description are passed over";
    // Gold is described with NeedTimer false, so the timer text is empty and not a row of zeros.
    EXPECT_TRUE(Panel().Timer().isEmpty());
    Panel().Skip();
    // Skipping the last offer closes the layer, and the second gives it time to fade before
    // IsShown is read.
    clock.Advance(1s);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(Offers, ACountdownHoldsAtZero)
{
    shopData.SupplyBanners[0].ExpireDate = Dates::Format(clock.Now().addSecs(5));
    player.SetShopData(shopData);
    Menu().Open(MenuScreen::Offers);
    // Ten seconds pass on a five second countdown, so a timer that ran on would be five seconds
    // below zero here.
    clock.Advance(10s);
    EXPECT_EQ(Panel().Timer(), u"00:00:00:00"_s);
}

TEST_F(Offers, ACountdownHoldsAtTheLongestThatTwoDigitsOfDaysHold)
{
    shopData.SupplyBanners[0].ExpireDate = Dates::Format(QDateTime({9999, 12, 31}, {23, 59}));
    player.SetShopData(shopData);
    Menu().Open(MenuScreen::Offers);
    EXPECT_EQ(Panel().Timer(), u"99:23:59:59"_s) << "an end in the year 9999";
    // 99 days and one second still fit and are shown exactly. 100 days would need a third digit,
    // so from there the text stays at its largest value, even for the largest int.
    for (const auto& [left, text] : {std::pair{99 * 86400 + 1, u"99:00:00:01"_s},
                                     {100 * 86400, u"99:23:59:59"_s},
                                     {std::numeric_limits<int>::max(), u"99:23:59:59"_s}})
        EXPECT_EQ(OfferManager::TimerText(std::chrono::seconds(left)), text);
}

TEST_F(Offers, ABuyIsTheRequestAloneAndOnlySuccessMovesOn)
{
    Menu().Open(MenuScreen::Offers);
    Panel().Buy();
    clock.Advance(100ms);
    const QList<Message> sent = Sent("ShoppingInStore");
    ASSERT_EQ(sent.size(), 1);
    // The third word is the id of the banner being bought, not its name.
    EXPECT_THAT(sent.first().Personal<QStringList>(0), ElementsAre(u"Direct"_s, u"Banner"_s, u"b1"_s));
    EXPECT_FALSE(Panel().IsBuyable());
    // A second press while the first purchase is unanswered must send nothing, so the count stays
    // at one.
    Panel().Buy();
    EXPECT_EQ(Sent("ShoppingInStore").size(), 1);

    // These are three known refusals and one word the client does not know. All four must free the
    // buttons and leave the same offer in place.
    for (const QString& word : {u"GemLow"_s, u"AlreadyPurchased"_s, u"Error"_s, u"x01UNKNOWN"_s}) {
        SCOPED_TRACE(word.toStdString());
        Answer(word);
        EXPECT_TRUE(Panel().IsBuyable()) << "both buttons come back";
        EXPECT_EQ(Panel().Title().Text(), u"<b>Starter"_s);
        // Each round ends with a new purchase under way, so the next word, and the success after
        // the loop, has a request to answer.
        Panel().Buy();
        clock.Advance(100ms);
    }
    Answer(u"SuccessfulPurchase"_s);
    EXPECT_EQ(Panel().Title().Text(), u"<b>Gold"_s);
}

TEST_F(Offers, NoQualifyingBannerShowsNothing)
{
    descriptions.clear();
    Menu().Open(MenuScreen::Offers);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_THAT(Sent("ShoppingInStore"), IsEmpty());
}

TEST_F(Offers, AnOfferSellsTheBannerItNamesAndWithoutOneIsOnlyShown)
{
    // The starter's description names the gold banner; the gold one's names a banner the shop does not have.
    descriptions.insert(u"Offers/Starter"_s, Describe(u"Gold"_s, true));
    // No banner is named Gone, so this offer can be shown but has nothing to sell.
    descriptions.insert(u"Offers/Gold"_s, Describe(u"Gone"_s, true));
    // One hour differs from the starter's 30, so the timer below tells whose end is being counted.
    shopData.SupplyBanners[2].ExpireDate = Dates::Format(clock.Now().addSecs(3600));
    player.SetShopData(shopData);
    Menu().Open(MenuScreen::Offers);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Title().Text(), u"<b>Gold"_s);
    EXPECT_EQ(Panel().Timer(), u"00:01:00:00"_s) << "the named banner's end";
    Panel().Buy();
    clock.Advance(100ms);
    ASSERT_EQ(Sent("ShoppingInStore").size(), 1);
    EXPECT_EQ(Sent("ShoppingInStore").first().Personal<QStringList>(0).value(2), shopData.SupplyBanners[2].Id);

    Answer(u"SuccessfulPurchase"_s);
    // The next offer still comes from the gold banner's Config, although the banner it names does
    // not exist. It therefore has a title but no timer, price or purchase.
    EXPECT_EQ(Panel().Title().Text(), u"<b>Gone"_s);
    EXPECT_TRUE(Panel().Timer().isEmpty());
    EXPECT_FALSE(Panel().IsBuyable());
    EXPECT_FALSE(Panel().IsPriced());
    Panel().Buy();
    clock.Advance(100ms);
    EXPECT_EQ(Sent("ShoppingInStore").size(), 1);
    Panel().Skip();
    clock.Advance(1s);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_F(Offers, TheLayerComesAndGoesQuietlyAndOnlyAPlayersLaterClicks)
{
    QStringList heard;
    QObject::connect(&services.audio.mixer, &Mixer::started, &Panel(),
                     [&heard](auto, const QString& name) { heard << name; });
    Menu().Open(MenuScreen::Offers);
    clock.Advance(1s);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_TRUE(Panel().Fades()) << "it fades in and out, with nothing growing";
    EXPECT_THAT(heard, IsEmpty()) << "it comes by itself, after the sign-in";

    Panel().Buy();
    clock.Advance(100ms);
    // Both ways of leaving an offer are tried while the purchase is unanswered, and neither may
    // move on.
    Panel().Skip();
    Panel().OnBackPress();
    EXPECT_EQ(Panel().Title().Text(), u"<b>Starter"_s) << "no later while the purchase waits for its answer";
    Answer(u"SuccessfulPurchase"_s);
    EXPECT_EQ(Panel().Title().Text(), u"<b>Gold"_s);
    EXPECT_EQ(heard.count(DataSound::ButtonClick), 0) << "the move after a purchase is the layer's own";

    // Sounds so far are dropped, so the single click expected below can come only from this skip.
    heard.clear();
    Panel().Skip();
    clock.Advance(1s);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_THAT(heard, ElementsAre(DataSound::ButtonClick)) << "the last later clicks, and the layer goes silently";
}
