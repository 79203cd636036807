/*
 * Drives four parts of the menu from the outside: the rename form, the avatar picker, the frame
 * collections and the sticker panel. The fixtures fill `account`, and where needed `catalogues`,
 * before calling `Enter()`, so the menu starts from known balances and belongings. From then on
 * `account` plays the server's copy: a test edits it first, and the client learns of the edit when
 * a later `Receive` carries it. The tests then read the requests sent, the toast, the currency
 * offered and the button's look. Animations, toasts and counters run on `clock`, so a test must
 * advance it before reading a settled state, or stop short to look at one in motion.
 */
#include "audio/Audio.h"
#include "audio/DataSound.h"
#include "audio/Mixer.h"
#include "core/Dates.h"
#include "menu/cosmetics/AvatarChanger.h"
#include "menu/cosmetics/GuidePanel.h"
#include "menu/home/HomeScreen.h"
#include "menu/social/PlayerInfoController.h"
#include "menu/statusbar/StatusBar.h"
#include "support/MenuFixture.h"
#include "ui/feedback/ToastController.h"
#include "wire/Json.h"

using testing::ElementsAre;
using Look = ButtonController::Look;

namespace {

/// Whether the toast shown now is still up after `seconds`, and gone a second later.
#define EXPECT_TOAST_LASTS(lasting)                                                                                    \
    do {                                                                                                               \
        clock.Advance(std::chrono::seconds(lasting) - 100ms);                                                          \
        EXPECT_TRUE(services.toasts.IsShowing());                                                                      \
        clock.Advance(1s);                                                                                             \
        EXPECT_FALSE(services.toasts.IsShowing());                                                                     \
    } while (false)

// Starts with a free rename and 80 gems, so the price stands in the way of no name until a test
// takes the free rename away.
class Rename : public MenuFixture
{
protected:
    void SetUp() override
    {
        account.Uname = u"Arash"_s;
        account.Tag = u"OWN1"_s;
        account.FreeName = true;
        account.Gem = 80;
        Enter();
    }

    RenameController& Form() const { return *Get<PlayerInfoController>().Rename(); }
    void OpenForm()
    {
        // The form belongs to the player's own profile page, so the page must be opened, by the
        // account's own tag, before the form.
        Menu().OpenProfile(account.Tag);
        Get<PlayerInfoController>().OpenRename();
        clock.Advance(1s);
    }
    // The account travels with the result word, so whatever the answer changes has to be set in
    // `account` before this call.
    void Answer(const QString& result) { Receive("ResultChangeName", {Personal(account), Personal(result)}); }
    // Replaces the whole text and clicks once, which makes it one attempt at sending. The form
    // must be open.
    void Type(const QString& text)
    {
        Form().Entry()->SetText(text);
        Form().Button()->Click();
    }
};

// The length is that of what is left after other characters are dropped: "a b-c" becomes "abc" and
// just passes with 3, while the Persian name has three letters but none that count. Ten letters
// pass and eleven do not. "aRASH" is refused as the old name because case is ignored.
TEST_F(Rename, OnlyLatinLettersAndDigitsAreSentAndPlainlyWrongNamesNotAtAll)
{
    OpenForm();
    EXPECT_EQ(Form().Placeholder(), u"Arash");
    // A row fills either `sent` or `refusal`; an empty `sent` means the form must refuse by
    // itself, with a toast and no request.
    const struct
    {
        QString typed;
        QString sent;
        QString refusal;
    } cases[] = {
        {u"ab"_s, {}, u"اسم انتخابی حداقل باید شامل 3 حرف باشد"_s},
        {u"علی"_s, {}, u"اسم انتخابی حداقل باید شامل 3 حرف باشد"_s},
        {u"a b-c"_s, u"abc"_s, {}},
        {u"Abcdefghij"_s, u"Abcdefghij"_s, {}},
        {u"Abcdefghijk"_s, {}, u"اسم انتخابی حداکثر می تواند 10 حرف باشد"_s},
        {u"aRASH"_s, {}, u"نام کاربری جدید با نام کاربری قبلی یکسان است"_s},
        {u"12345"_s, {}, u"اسم انتخابی نمی تواند تنها شامل اعداد باشد"_s},
    };
    for (const auto& each : cases) {
        // The counts below are for this row alone, so requests of earlier rows are dropped first.
        ClearSent();
        Type(each.typed);
        const QList<Message> sent = Sent("ChangeName");
        if (each.sent.isEmpty()) {
            EXPECT_TRUE(sent.isEmpty()) << each.typed.toStdString();
            // U+2068 and U+2069 are invisible marks that isolate text direction. They are taken
            // out because the expected text is written without them.
            EXPECT_EQ(ToastText().remove(QChar(0x2068)).remove(QChar(0x2069)), each.refusal)
                << each.typed.toStdString();
            EXPECT_FALSE(Form().IsBusy());
        } else {
            ASSERT_EQ(sent.size(), 1) << each.typed.toStdString();
            EXPECT_EQ(sent[0].Personal(0), each.sent);
            EXPECT_EQ(Form().Entry()->Text(), each.typed) << "the field keeps what was typed";
            // Sent again before any answer has come, so the form is still busy and the count must
            // stay at one.
            Type(each.typed);
            EXPECT_EQ(Sent("ChangeName").size(), 1) << "one request at a time";
            // An answer that frees the form but leaves it open, as the next row types into the
            // same form.
            Answer(u"DuplicateName"_s);
            EXPECT_FALSE(Form().IsBusy());
        }
        // Lets the toast run out, so the next row cannot read this one's text.
        clock.Advance(3s);
    }
}

// A free rename shows no price even with 0 gems. Otherwise the price is 50: exactly 50 gems are
// enough and 49 are not.
TEST_F(Rename, TheButtonIsPricedByTheFreeRenameAndTheGems)
{
    const struct
    {
        bool free;
        int gems;
        Look look;
        QString price;
    } cases[] = {
        {true, 0, Look::Normal, {}}, {false, 50, Look::Normal, u"50"_s}, {false, 49, Look::LowCurrency, u"50"_s}};
    for (const auto& each : cases) {
        account.FreeName = each.free;
        account.Gem = each.gems;
        // The new balance reaches the client before the form is opened, so the button is built
        // from it.
        Receive("UpdateUserData", {Personal(account)});
        OpenForm();
        EXPECT_EQ(Form().Button()->CurrentLook(), each.look) << each.gems;
        EXPECT_EQ(Form().Button()->Price(), each.price) << each.gems;
        EXPECT_EQ(Form().Button()->Text(), u"ثبت تغییرات");
        EXPECT_EQ(Form().Button()->CaptionColor(), u"#973504") << "the form names its caption's colour";
        Form().Close();
        Get<PlayerInfoController>().Close();
        clock.Advance(1s);
    }
    // The account is still that of the last row, with no free rename and 49 gems, so the click
    // must offer gems instead of sending.
    OpenForm();
    Form().Button()->Click();
    EXPECT_EQ(LackingCurrency(), u"Gem");
    EXPECT_TRUE(Sent("ChangeName").isEmpty());
}

// The rows share one open form, so the row that closes it has to stay last. A word the client does
// not know gives no toast but must still free the form.
TEST_F(Rename, EveryAnswerFreesTheFormAndSaysWhatHappened)
{
    const struct
    {
        QString word;
        QString toast;
        int seconds;
        bool closes;
    } cases[] = {
        {u"LowLength"_s, u"اسم انتخابی حداقل باید شامل 2 حرف باشد"_s, 2, false},
        {u"HighLength"_s, u"اسم انتخابی حداکثر می تواند 10 حرف باشد"_s, 2, false},
        {u"DuplicateName"_s, u"این اسم قبلا توسط فرد دیگری انتخاب شده"_s, 2, false},
        {u"SameOldName"_s, u"اسم انتخابی با اسم قبلی شما یکسان است"_s, 2, false},
        {u"NumericName"_s, u"اسم انتخابی نمی تواند تنها شامل اعداد باشد"_s, 2, false},
        {u"ForbiddenName"_s, u"امکان انتخاب این اسم وجود ندارد"_s, 2, false},
        {u"Unheard"_s, {}, 0, false},
        {u"SuccessfulFree"_s, u"اسم شما با موفقیت تغییر کرد"_s, 2, true},
    };
    OpenForm();
    for (const auto& each : cases) {
        // The same name can be sent in each row because the account is called Arash until the last
        // one. After a success it would be refused as the old name.
        Type(u"Kourosh"_s);
        ASSERT_TRUE(Form().IsBusy()) << each.word.toStdString();
        if (each.closes)
            account.Uname = u"Kourosh"_s;
        Answer(each.word);
        EXPECT_FALSE(Form().IsBusy()) << each.word.toStdString();
        EXPECT_EQ(ToastText().remove(QChar(0x2068)).remove(QChar(0x2069)), each.toast) << each.word.toStdString();
        EXPECT_EQ(Form().IsOpen(), !each.closes) << each.word.toStdString();
        // For 2 seconds the toast must be up at 1.9 s and gone at 2.9 s. The check itself moves
        // the clock by those 2.9 s.
        if (each.seconds > 0)
            EXPECT_TOAST_LASTS(each.seconds);
        clock.Advance(3s);
    }
    EXPECT_EQ(Get<PlayerInfoController>().Figures()->User().UName, u"Kourosh") << "the page shows the new name";
    EXPECT_EQ(Menu().Home().Name(), u"Kourosh");
}

// First a rename that succeeds, 80 gems less 50 leaving 30, then one the server turns down
// although the client thought it could be paid.
TEST_F(Rename, APaidRenameCountsTheGemsDownAndTooFewLeadToTheShop)
{
    account.FreeName = false;
    Receive("UpdateUserData", {Personal(account)});
    clock.Advance(5s);
    StatusBar& status = Menu().Status();
    OpenForm();
    Type(u"Kourosh"_s);
    account.Gem = 30;
    Answer(u"Successful"_s);
    EXPECT_FALSE(Form().IsOpen());
    // The counter runs down over time, so its value is read after it has had time to arrive.
    clock.Advance(3s);
    EXPECT_EQ(status.Gem()->Value(), 30);

    // The server finds fewer than the client knew of.
    account.Gem = 60;
    Receive("UpdateUserData", {Personal(account)});
    OpenForm();
    Type(u"Dariush"_s);
    // Counts both attempts of this test. With 60 gems known to the client the price of 50 is
    // covered, so the request goes out and no shop is offered yet.
    ASSERT_EQ(Sent("ChangeName").size(), 2);
    EXPECT_EQ(LackingCurrency(), QString());
    // The lower balance comes with the refusal. It is under 50, which is why the button changes
    // its look as well.
    account.Gem = 10;
    Answer(u"GemLow"_s);
    EXPECT_FALSE(services.toasts.IsShowing());
    EXPECT_EQ(LackingCurrency(), u"Gem") << "offered as the counter starts";
    EXPECT_EQ(Form().Button()->CurrentLook(), Look::LowCurrency);
    clock.Advance(2s);
    EXPECT_EQ(status.Gem()->Value(), 10);
}

// With 100 coins and 10 gems one other avatar can be paid for, normal_female_1 at exactly 100
// coins. The catalogue lists the men first and ends with a name of another pattern, so the
// picker's order and choice differ visibly from the catalogue's.
class Avatars : public MenuFixture
{
protected:
    void SetUp() override
    {
        const auto avatar = [](const QString& name, int cost, Words::Currency type) {
            return Classes::PurchasableAvatars{.NameEn = name, .Cost = cost, .CostType = type};
        };
        catalogues.Avatars = {avatar(u"normal_male_1"_s, 100, Words::Currency::Coin),
                              avatar(u"normal_male_2"_s, 20, Words::Currency::Gem),
                              avatar(u"normal_male_3"_s, 300, Words::Currency::Coin),
                              avatar(u"normal_female_1"_s, 100, Words::Currency::Coin),
                              avatar(u"wizard"_s, 5, Words::Currency::Coin)};
        account.Coin = 100;
        account.Gem = 10;
        // Two parts joined by a comma, the chosen avatar and then the uploaded picture. Where
        // there is no upload the second part reads "null", as the previews below show.
        account.ProfilePicture = u"normal_male_1,uploaded.png"_s;
        account.Frames.ActiveAvatarFrame = u"Golden"_s;
        Enter();
    }

    AvatarChanger& Picker() const { return Get<AvatarChanger>(); }
    void OpenPicker()
    {
        Menu().Open(MenuScreen::Avatars);
        clock.Advance(1s);
    }
    // Takes the names out of the cells in the picker's own order, so a test can compare that order
    // directly.
    QStringList Cells() const
    {
        QStringList names;
        for (const QVariant& cell : Picker().Cells())
            names.append(cell.toMap().value(u"name"_s).toString());
        return names;
    }
    // The picker takes no second choice while its highlight moves. The 600 ms outlast that, so
    // picks made through here can follow one another.
    void Pick(const QString& name)
    {
        Picker().OnSelectAvatar(name);
        clock.Advance(600ms);
    }
    void Answer(const QString& result) { Receive("ResultChangeNormalAvatar", {Personal(account), Personal(result)}); }
};

// The one woman comes second, and the men left over follow in catalogue order; "wizard" is not
// offered at all. The account's picture has an upload behind it, yet its first part decides which
// cell is selected, and the preview leaves the upload out.
TEST_F(Avatars, MenAndWomenComeByTurnsAndTheCurrentPictureIsChosenEvenBehindAnUpload)
{
    OpenPicker();
    EXPECT_THAT(Cells(), ElementsAre(u"normal_male_1", u"normal_female_1", u"normal_male_2", u"normal_male_3"));
    EXPECT_EQ(Picker().Selected(), u"normal_male_1");
    EXPECT_EQ(Picker().Preview(), u"normal_male_1,null");
    EXPECT_EQ(Picker().Frame(), u"Golden");
    EXPECT_EQ(Picker().Button()->CurrentLook(), Look::Disabled);
    // A button that looks disabled still takes the click and answers with the reason.
    Picker().Button()->Click();
    EXPECT_EQ(ToastText(), u"عکس پروفایل انتخاب شده، فعال است");

    // Against 100 coins and 10 gems: 100 coins can just be paid, 20 gems and 300 coins cannot.
    const struct
    {
        QString name;
        Look look;
        QString price;
        QString currency;
    } cases[] = {{u"normal_female_1"_s, Look::Normal, u"100"_s, u"Coin"_s},
                 {u"normal_male_2"_s, Look::LowCurrency, u"20"_s, u"Gem"_s},
                 {u"normal_male_3"_s, Look::LowCurrency, u"300"_s, u"Coin"_s}};
    for (const auto& each : cases) {
        Pick(each.name);
        EXPECT_EQ(Picker().Button()->CurrentLook(), each.look) << each.name.toStdString();
        EXPECT_EQ(Picker().Button()->Price(), each.price);
        EXPECT_EQ(Picker().Button()->Currency(), each.currency);
    }
    // The last row left normal_male_3 picked, which costs 300 coins against 100, so coins are
    // offered and nothing is sent.
    Picker().Button()->Click();
    EXPECT_EQ(LackingCurrency(), u"Coin");
    EXPECT_TRUE(Sent("ChangeNormalAvatar").isEmpty());

    // Calls the picker directly instead of `Pick`, because the clock must not move between the two
    // choices.
    Picker().OnSelectAvatar(u"normal_female_1"_s);
    Picker().OnSelectAvatar(u"normal_male_2"_s);
    EXPECT_EQ(Picker().Selected(), u"normal_female_1") << "no second pick while the highlight moves";
    EXPECT_EQ(Picker().Preview(), u"normal_male_3,null") << "the preview takes it once the highlight has come up";
    clock.Advance(500ms);
    EXPECT_EQ(Picker().Preview(), u"normal_female_1,null");
}

TEST_F(Avatars, EveryAnswerGivesTheButtonBackAndAChangeShowsOnTheHomeScreen)
{
    OpenPicker();
    const struct
    {
        QString word;
        QString toast;
        int seconds;
        QString lacking;
    } cases[] = {
        {u"AlreadyActive"_s, u"عکس پروفایل انتخاب شده، فعال است"_s, 4, {}},
        {u"Error"_s, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s, 2, {}},
        {u"CoinLow"_s, {}, 0, u"Coin"_s},
        {u"GemLow"_s, {}, 0, u"Gem"_s},
        {u"Unheard"_s, {}, 0, {}},
    };
    for (const auto& each : cases) {
        // This avatar can be paid for with the 100 coins, so the click really sends and the picker
        // waits for an answer.
        Pick(u"normal_female_1"_s);
        Picker().Button()->Click();
        EXPECT_TRUE(Picker().IsBusy());
        Answer(each.word);
        EXPECT_FALSE(Picker().IsBusy()) << each.word.toStdString();
        EXPECT_EQ(ToastText(), each.toast) << each.word.toStdString();
        EXPECT_EQ(LackingCurrency(), each.lacking) << each.word.toStdString();
        if (each.seconds > 0)
            EXPECT_TOAST_LASTS(each.seconds);
        // Run in each row, whether or not the offer came up: the row after GemLow expects no
        // lacking currency.
        Get<CurrencyLow>().Close();
        // Going back to the current picture makes the next row's pick a real change again.
        Pick(u"normal_male_1"_s);
        clock.Advance(5s);
    }
    // One request for each of the five rows; going back to the current picture sent none.
    EXPECT_EQ(Sent("ChangeNormalAvatar").size(), 5);
    EXPECT_EQ(Sent("ChangeNormalAvatar")[0].Personal(0), u"normal_female_1");

    Pick(u"normal_female_1"_s);
    Picker().Button()->Click();
    // The price of 100 is taken off before the answer, which carries the new balance to the status
    // bar.
    account.Coin = 0;
    // The account may keep the upload behind the new name; the home shows the picture chosen all the same.
    account.ProfilePicture = u"normal_female_1,uploaded.png"_s;
    Answer(u"Successful"_s);
    EXPECT_EQ(ToastText(), u"عکس پروفایل با موفقیت تغییر کرد");
    EXPECT_EQ(Menu().Home().Picture(), u"normal_female_1,null");
    account.ProfilePicture = u"normal_male_1,uploaded.png"_s;
    Receive("UpdateUserData", {Personal(account)});
    EXPECT_EQ(Menu().Home().Picture(), u"normal_male_1,uploaded.png") << "until the account names another";
    EXPECT_EQ(Picker().Button()->CurrentLook(), Look::Disabled);
    clock.Advance(3s);
    EXPECT_EQ(Menu().Status().Coin()->Value(), 0);
}

// Both collections hold the same three kinds of frame: free, for sale, and won in events. The chat
// names differ by a prefix while the shown names are the same, so one set of expected texts serves
// both.
class Frames : public MenuFixture
{
protected:
    void SetUp() override
    {
        // Durations and prices are matched by position: 7 days cost 400 coins and 30 days cost 45
        // gems. With 400 coins and 10 gems the first can be paid and the second cannot.
        const QStringList days{u"7"_s, u"30"_s};
        for (const QString& prefix : {QString(), u"Chat_"_s}) {
            QList<Classes::Frames>& list = prefix.isEmpty() ? catalogues.AvatarFrames : catalogues.ChatFrames;
            list = {{.Name = prefix + u"Plain"_s, .ShowName = u"ساده"_s, .Type = Words::FrameSale::Free},
                    {.Name = prefix + u"Silver"_s,
                     .ShowName = u"نقره‌ای"_s,
                     .Type = Words::FrameSale::Sale,
                     .Time = days,
                     .Price = {u"400,Coin"_s, u"45,Gem"_s}},
                    {.Name = prefix + u"Ruby"_s, .ShowName = u"یاقوتی"_s, .Type = Words::FrameSale::Event}};
        }
        account.Coin = 400;
        account.Gem = 10;
        // In order: the avatar frame worn, the chat frame worn, the avatar frames owned and the
        // chat frames owned. The permanent plain frame is what the client goes back to when a
        // bought one ends.
        account.Frames = {
            u"Plain"_s, u"Chat_Plain"_s, {{u"Plain"_s, u"Permanent"_s}}, {{u"Chat_Plain"_s, u"Permanent"_s}}};
        Enter();
    }

    GuidePanel& Guide() const { return Get<GuidePanel>(); }
    FrameCollection& Collection(bool chat) const { return chat ? *Guide().ChatFrames() : *Guide().AvatarFrames(); }
    void OpenTab(int tab)
    {
        Menu().Open(MenuScreen::Guide);
        clock.Advance(1s);
        Guide().Tabs()->Pick(tab);
        clock.Advance(1s);
    }
    // The second covers the old preview leaving and the new one coming in, after which the button
    // and the next choice can be used.
    void Select(FrameCollection& frames, const QString& name)
    {
        frames.Select(name);
        clock.Advance(1s);
    }
    // `frame` must be a name from the catalogue of the chosen collection, since the entry found is
    // sent back whole. The clock's present time goes along with the account.
    void Answer(bool chat, const QString& frame, const Classes::CallBackResult& result)
    {
        const Classes::Frames* entry = nullptr;
        for (const Classes::Frames& each : chat ? catalogues.ChatFrames : catalogues.AvatarFrames)
            if (each.Name == frame)
                entry = &each;
        Receive(chat ? "ResultBoaChatFrame" : "ResultBoaAvatarFrame",
                {Personal(*entry), Personal(result), Personal(account), Personal(Dates::Format(clock.Now())),
                 Personal(u"1405/01/01"_s)});
    }
};

TEST_F(Frames, TheChosenDurationIsSentAndAFreeFrameGoesForNothing)
{
    OpenTab(GuidePanel::AvatarFrameTab);
    FrameCollection& frames = Collection(false);
    EXPECT_EQ(frames.PreviewName(), u"Plain") << "the frame worn is shown first";
    EXPECT_EQ(frames.Items().size(), 3) << "the list follows the catalogue";
    EXPECT_EQ(frames.Button()->CurrentLook(), Look::Disabled);

    Select(frames, u"Silver"_s);
    EXPECT_TRUE(frames.AreDurationsShown());
    EXPECT_THAT(frames.Durations(), ElementsAre(u"7 روز", u"30 روز"));
    EXPECT_EQ(frames.Button()->Price(), u"400") << "a balance equal to the price can pay";
    EXPECT_EQ(frames.Button()->CurrentLook(), Look::Normal);
    frames.PickDuration(1);
    EXPECT_EQ(frames.Button()->CurrentLook(), Look::LowCurrency);
    EXPECT_EQ(frames.Button()->Currency(), u"Gem");
    frames.Button()->Click();
    EXPECT_EQ(LackingCurrency(), u"Gem");
    Get<CurrencyLow>().Close();
    clock.Advance(1s);
    account.Gem = 50;
    Receive("UpdateUserData", {Personal(account)});
    // Picked again after the update, so the request below is for the second duration whatever the
    // update did to the choice.
    frames.PickDuration(1);
    frames.Button()->Click();
    ASSERT_EQ(Sent("BoaAvatarFrame").size(), 1);
    EXPECT_EQ(Sent("BoaAvatarFrame")[0].Personal(0), u"Silver");
    EXPECT_EQ(Sent("BoaAvatarFrame")[0].Personal(1), u"30");
    EXPECT_FALSE(frames.IsInfoShown());
    frames.Button()->Click();
    EXPECT_EQ(Sent("BoaAvatarFrame").size(), 1) << "one request at a time";
    Answer(false, u"Silver"_s, Reply(u"Unheard"_s));
    EXPECT_TRUE(frames.IsInfoShown()) << "an unlisted answer frees the button too";

    // Plain has to be taken off first, since the frame being worn has a disabled button. A free
    // frame is then sent with "0" as its duration.
    account.Frames.ActiveAvatarFrame = u"Silver"_s;
    Receive("UpdateUserData", {Personal(account)});
    Select(frames, u"Plain"_s);
    frames.Button()->Click();
    EXPECT_EQ(Sent("BoaAvatarFrame").last().Personal(1), u"0");
    Answer(false, u"Plain"_s, Reply(u"Activated"_s));

    Select(frames, u"Ruby"_s);
    EXPECT_EQ(frames.TimeText().Text(), u"قابل جمع آوری در رویداد");
    EXPECT_EQ(frames.Button()->CurrentLook(), Look::Disabled);
    frames.Button()->Click();
    EXPECT_EQ(ToastText(), u"یاقوتی با شرکت در رویدادها به دست می آید");
    // The two requests are those for Silver and Plain; the click on the event frame added none.
    EXPECT_EQ(Sent("BoaAvatarFrame").size(), 2);
}

// The old preview stays until `kPreviewExit` has run out; then the name changes and the sound
// starts in the same step. Choices made during `kPreviewEntry` are dropped.
TEST_F(Frames, APreviewLeavesBeforeTheNextComesInWithItsSoundAndAnErrorRebuildsItInPlace)
{
    OpenTab(GuidePanel::AvatarFrameTab);
    FrameCollection& frames = Collection(false);
    QStringList heard;
    QObject::connect(&services.audio.mixer, &Mixer::started, &frames,
                     [&heard](auto, const QString& name) { heard << name; });
    QStringList seen;
    QObject::connect(&frames, &FrameCollection::previewLeaving, [&seen] { seen << u"leaves"_s; });
    QObject::connect(&frames, &FrameCollection::previewEntering, [&seen] { seen << u"enters"_s; });

    // Selected directly, because the fixture's `Select` would move the clock past the moments
    // looked at here.
    frames.Select(u"Silver"_s);
    clock.Advance(FrameCollection::kPreviewExit - 1ms);
    EXPECT_EQ(frames.PreviewName(), u"Plain") << "the old one is still going";
    EXPECT_FALSE(heard.contains(DataSound::AvatarBoxShown));
    clock.Advance(1ms);
    EXPECT_EQ(frames.PreviewName(), u"Silver");
    EXPECT_EQ(heard.count(DataSound::AvatarBoxShown), 1) << "as the new one starts to come in";
    EXPECT_FALSE(frames.IsInfoShown());
    frames.Select(u"Ruby"_s);
    clock.Advance(FrameCollection::kPreviewEntry);
    EXPECT_EQ(frames.PreviewName(), u"Silver") << "no second choice while one comes in";
    EXPECT_TRUE(frames.IsInfoShown());
    EXPECT_THAT(seen, ElementsAre(u"leaves", u"enters"));

    frames.Button()->Click();
    // An error brings the same frame in again without a leaving step, so the signals gain one
    // "enters" and no second "leaves".
    Answer(false, u"Silver"_s, Reply(u"Error"_s));
    EXPECT_EQ(heard.count(DataSound::AvatarBoxShown), 2) << "rebuilt at once, with nothing to leave";
    EXPECT_THAT(seen, ElementsAre(u"leaves", u"enters", u"enters"));
    clock.Advance(FrameCollection::kPreviewEntry);
    EXPECT_TRUE(frames.IsInfoShown());
}

// Runs the same answers through the avatar frames and then the chat frames. The first pass ends
// with no coins and an open panel, so the second needs its 400 coins back and the panel closed.
TEST_F(Frames, EveryAnswerOfEitherCollectionFreesTheButtonAndSaysWhatHappened)
{
    for (const bool chat : {false, true}) {
        const QString silver = chat ? u"Chat_Silver"_s : u"Silver"_s;
        // The chat collection's texts have two spaces where the avatar collection's have one.
        const QString gap = chat ? u"  "_s : u" "_s;
        account.Coin = 400;
        Receive("UpdateUserData", {Personal(account)});
        OpenTab(chat ? GuidePanel::ChatFrameTab : GuidePanel::AvatarFrameTab);
        FrameCollection& frames = Collection(chat);
        Select(frames, silver);
        const QString plain = chat ? u"Chat_Plain"_s : u"Plain"_s;
        const struct
        {
            QString word;
            QString toast;
            QString lacking;
            QString previewed;
        } cases[] = {
            {u"CoinLow"_s, {}, u"Coin"_s, silver},
            {u"GemLow"_s, {}, u"Gem"_s, silver},
            {u"NotForSale"_s, u"امکان خرید"_s + gap + u"نقره‌ای وجود ندارد"_s, {}, silver},
            {u"Error"_s, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s, {}, silver},
            // The preview moves to the frame that is worn.
            {u"Expired"_s, u"اعتبار"_s + gap + u"نقره‌ای تمام شده"_s, {}, plain},
        };
        for (const auto& each : cases) {
            frames.Button()->Click();
            // Hidden info means that the request is out; without one the answer below would prove
            // nothing.
            ASSERT_FALSE(frames.IsInfoShown()) << each.word.toStdString();
            Answer(chat, silver, Reply(each.word));
            EXPECT_EQ(ToastText(), each.toast) << each.word.toStdString();
            EXPECT_EQ(LackingCurrency(), each.lacking) << each.word.toStdString();
            if (!each.toast.isEmpty())
                EXPECT_TOAST_LASTS(2);
            Get<CurrencyLow>().Close();
            clock.Advance(5s);
            EXPECT_TRUE(frames.IsInfoShown()) << each.word.toStdString();
            EXPECT_EQ(frames.PreviewName(), each.previewed) << each.word.toStdString();
        }
        Select(frames, silver);

        frames.Button()->Click();
        // The account already holds the purchase when the answer arrives. The 30 extra seconds
        // keep the text at 5 minutes while the toast is timed: after 2.9 s there are still 27.1 s
        // above the full minute.
        account.Coin = 0;
        (chat ? account.Frames.ActiveChatFrame : account.Frames.ActiveAvatarFrame) = silver;
        (chat ? account.Frames.CollectedChatFrame : account.Frames.CollectedAvatarFrame)
            .append({silver, Dates::Format(clock.Now().addSecs(2 * 86400 + 3 * 3600 + 5 * 60 + 30))});
        Answer(chat, silver, Reply(u"Purchased"_s, u"Coin,400"_s));
        EXPECT_EQ(ToastText(), u"نقره‌ای فعال شد");
        EXPECT_TOAST_LASTS(2);
        EXPECT_EQ(frames.TimeText().Text(), u"پایان اعتبار پس از : 2 روز و 3 ساعت و 5 دقیقه");
        EXPECT_EQ(frames.Button()->Text(), u"فعال");
        clock.Advance(2s);
        EXPECT_EQ(Menu().Status().Coin()->Value(), 0) << "the price is counted off";

        Answer(chat, silver, Reply(u"Activated"_s));
        EXPECT_EQ(frames.TimeText().Text(), u"2 روز و 3 ساعت و 5 دقیقه");
        // A running countdown would have dropped to 3 minutes by now.
        clock.Advance(2min);
        EXPECT_EQ(frames.TimeText().Text(), u"2 روز و 3 ساعت و 5 دقیقه") << "said once, not counted down";
        Guide().ClosePanel(true);
        clock.Advance(1s);
    }
}

// The frame ends 26 hours and 30 seconds from the start. Opening the tab takes 2 s, so 1 day and 2
// hours are shown, with the zero minutes left out.
TEST_F(Frames, AnOwnedFrameCountsDownToItsRealEndAndThenGoesOnTheClient)
{
    account.Frames.ActiveAvatarFrame = u"Silver"_s;
    account.Frames.CollectedAvatarFrame.append({u"Silver"_s, Dates::Format(clock.Now().addSecs(26 * 3600 + 30))});
    Receive("UpdateUserData", {Personal(account)});
    OpenTab(GuidePanel::AvatarFrameTab);
    FrameCollection& frames = Collection(false);
    ASSERT_EQ(frames.PreviewName(), u"Silver");
    EXPECT_EQ(frames.TimeText().Text(), u"پایان اعتبار پس از : 1 روز و 2 ساعت ");
    clock.Advance(13h);
    EXPECT_EQ(frames.TimeText().Text(), u"پایان اعتبار پس از : 13 ساعت ") << "past the twelve hours, still counting";
    EXPECT_EQ(player.u().Frames.ActiveAvatarFrame, u"Silver");
    // With the 2 s of opening, 26 h 27 s have passed, 3 s before the real end. The frame went at
    // 26 h 20 s, without any message from the server, and the permanent one is worn again.
    clock.Advance(13h + 25s);
    EXPECT_EQ(player.u().Frames.CollectedAvatarFrame.size(), 1) << "gone ten seconds before its end";
    EXPECT_EQ(player.u().Frames.ActiveAvatarFrame, u"Plain");
    EXPECT_TRUE(frames.AreDurationsShown());
    EXPECT_EQ(frames.Button()->Text(), u"خرید و فعال سازی");
}

// The catalogue holds S0 to S39 in two groups. The account owns the twelve multiples of 3 from S0
// to S33 and uses the first six, S0 to S15, plus one name found in neither the catalogue nor the
// collection.
class Stickers : public MenuFixture
{
protected:
    void SetUp() override
    {
        for (int group = 0; group < 2; ++group) {
            Classes::StickersGroup stickers{.GroupName = u"G%1"_s.arg(group)};
            for (int n = 0; n < 20; ++n)
                stickers.Stickers.append({.Name = u"S%1"_s.arg(group * 20 + n)});
            catalogues.StickersGroup.append(stickers);
        }
        for (int n = 0; n < 12; ++n)
            account.Stickers.CollectedStickers.append(u"S%1"_s.arg(n * 3));
        account.Stickers.ActiveStickers = account.Stickers.CollectedStickers.mid(0, 6) << u"Retired"_s;
        Enter();
    }

    GuidePanel& Guide() const { return Get<GuidePanel>(); }
    void Open()
    {
        Menu().Open(MenuScreen::Guide);
        clock.Advance(1s);
    }
    // Leaving by the back press is what hands a changed set over, so tests look for the request
    // after this.
    void Close()
    {
        Guide().OnBackPress();
        clock.Advance(1s);
    }
};

// Six in use, six more collected and 28 missing make up the 40. The account lists seven in use,
// but the name unknown to the catalogue is not shown in a grid.
TEST_F(Stickers, EveryStickerOfTheCatalogueIsInOneOfTheThreeGrids)
{
    Open();
    EXPECT_EQ(Guide().CollectedTitle().Text().remove(QChar(0x2068)).remove(QChar(0x2069)),
              u"شکلک های جمع آوری شده  40 / 12");
    EXPECT_EQ(Guide().ActiveStickers().size(), 6);
    EXPECT_EQ(Guide().CollectedStickers().size(), 6);
    EXPECT_EQ(Guide().MissingStickers().size(), 28);

    // S1 is not a multiple of 3, so it is among the missing ones.
    Guide().TapSticker(u"S1"_s);
    EXPECT_EQ(ToastText(), u"شکلک ها رو از فروشگاه جمع آوری کن...");
    EXPECT_TRUE(Guide().Placing().isEmpty()) << "a missing sticker cannot be placed";
    Close();
    EXPECT_TRUE(Sent("ChangeActiveEmoji").isEmpty()) << "nothing changed, nothing sent, not even a name unknown here";
}

// A tap on a collected sticker picks it up and a tap on one in use gives it that place, here S18
// for S3 in the second place. The sticker replaced goes back among the collected ones.
TEST_F(Stickers, ASwapGoesToTheServerAndIntoTheAccountWhenThePanelCloses)
{
    Open();
    Guide().TapSticker(u"S18"_s);
    EXPECT_EQ(Guide().Placing(), u"S18");
    Guide().DisableAnim();
    EXPECT_TRUE(Guide().Placing().isEmpty());
    Guide().TapSticker(u"S18"_s);
    Guide().TapSticker(u"S3"_s);
    clock.Advance(GuidePanel::kFlight - 1ms);
    Guide().TapSticker(u"S6"_s);
    EXPECT_EQ(Guide().ActiveStickers().at(1), u"S3") << "it takes the place only when it lands there";
    clock.Advance(1ms);
    EXPECT_TRUE(Guide().Placing().isEmpty());
    EXPECT_THAT(Guide().ActiveStickers(), ElementsAre(u"S0", u"S18", u"S6", u"S9", u"S12", u"S15"))
        << "a tap in flight changes nothing";
    EXPECT_TRUE(Guide().CollectedStickers().contains(u"S3"));
    Close();
    ASSERT_EQ(Sent("ChangeActiveEmoji").size(), 1);
    // The unknown name keeps its place at the end, although the panel never showed it.
    EXPECT_THAT(Sent("ChangeActiveEmoji")[0].Personal<QStringList>(0),
                ElementsAre(u"S0", u"S18", u"S6", u"S9", u"S12", u"S15", u"Retired"));
    // No answer has been received, so the client has changed its own account on closing.
    EXPECT_THAT(player.u().Stickers.ActiveStickers,
                ElementsAre(u"S0", u"S18", u"S6", u"S9", u"S12", u"S15", u"Retired"))
        << "the chat offers the new set at once";

    Open();
    EXPECT_EQ(Guide().ActiveStickers().at(1), u"S18") << "the next edit starts from the new set";
    Guide().Tabs()->Pick(GuidePanel::ChatFrameTab);
    clock.Advance(1s);
    Close();
    EXPECT_EQ(Guide().Tabs()->Current(), GuidePanel::Stickers) << "the next opening is on the stickers";
    // Still the one request from the first visit: this time the tab was changed but no sticker.
    EXPECT_EQ(Sent("ChangeActiveEmoji").size(), 1);

    // While a friendly room is open the panel must refuse to open and give the reason in a toast.
    Menu().SetRoomOpen(true);
    Menu().Open(MenuScreen::Guide);
    EXPECT_FALSE(Guide().IsOpen());
    EXPECT_EQ(ToastText(), u"زمانی که در لابی بازی دوستانه هستید، نمی توانید وارد بخش شخصی سازی شوید");
}

} // namespace
