#include "audio/Audio.h"
#include "core/Preferences.h"
#include "core/Text.h"
#include "session/PlayerInfo.h"
#include "standin/Peer.h"
#include "standin/account/Gifts.h"
#include "standin/signin/OneTimeCodes.h"
#include "support/Journey.h"
#include "ui/Graphics.h"
#include "wire/CPrefs.h"

#include <QQuickItem>

namespace {

using Channel = Mixer::Channel;

class AccountJourney : public Journey
{
protected:
    /// Taps `button` and waits until `content` has come in.
    static void Visit(Gamer& gamer, const QString& button, const QString& content)
    {
        gamer.Tap(button);
        gamer.WaitFor(content);
        // Finding the content does not mean that it has settled; the extra second comes before the
        // next tap or shot.
        gamer.Pass(1s);
    }
};

TEST_F(AccountJourney, EverySettingIsKeptAfterARestart)
{
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.settings"_s, u"settings.system"_s);
    gamer.Shot(u"settings"_s);
    // Staff switch the admin mode with a double tap on the version.
    Classes::User staff = gamer.services.player.u();
    staff.Rank = Words::AccountRank::Admin;
    PeerOf(gamer).User().Rank = staff.Rank;
    gamer.services.player.UpdateData(staff);
    // No time is passed between the two taps, so that they count as a double tap.
    gamer.Tap(u"settings.version"_s);
    gamer.Tap(u"settings.version"_s);
    gamer.WaitForText(u"حالت ادمین روشن شد"_s);

    Visit(gamer, u"settings.system"_s, u"systemSettings.announcer"_s);
    // Halfway along three sliders; the announcer's to its end, on the left from right to left.
    for (const QString& volume : {u"effects"_s, u"music"_s, u"champions"_s})
        gamer.Tap(u"systemSettings."_s + volume);
    // The position is a fraction of the item's size: 1% from the left edge, at half its height.
    // The gain expected below is that of the full volume, so a tap this near the edge has to count
    // as the end.
    gamer.Tap(u"systemSettings.announcer"_s, {0.01, 0.5});
    // This switch and the next are tapped once and read back as False after the restart, so both
    // have to start switched on.
    gamer.Tap(u"systemSettings.notifications"_s);
    gamer.Tap(u"systemSettings.vibration"_s);
    gamer.Tap(u"systemSettings.quality.1"_s);
    gamer.Tap(u"systemSettings.frameRate.1"_s);
    gamer.Pass(1s);
    gamer.Shot(u"system-settings"_s);
    const Mixer& mixer = gamer.services.audio.mixer;
    EXPECT_FLOAT_EQ(mixer.Gain(Channel::Announcer), 15) << "the announcer is louder than full at 12";
    EXPECT_FLOAT_EQ(mixer.Volume(Channel::Effects), 0.5);

    gamer.Tap(u"systemSettings.close"_s);
    gamer.Pass(1s);
    gamer.Tap(u"settings.close"_s);
    gamer.Pass(1s);

    // The second launch has to get its values from what the first one stored. The checks from here
    // on use the new client, since the old one would show its own live state and prove nothing
    // about storage.
    Gamer& again = LaunchToHome();
    const Mixer& restored = again.services.audio.mixer;
    EXPECT_FLOAT_EQ(restored.Gain(Channel::Announcer), 15);
    for (const Channel channel : {Channel::Effects, Channel::Music, Channel::Champion})
        EXPECT_FLOAT_EQ(restored.Volume(channel), 0.5) << qToUnderlying(channel);
    EXPECT_EQ(again.services.preferences.GetString(u"notification_status"_s), u"False"_s);
    EXPECT_EQ(again.services.preferences.GetString(u"vibration_status"_s), u"False"_s);
    EXPECT_EQ(again.services.graphics.Quality(), 1);
    // The option's index is 1, but what is restored is the rate it stands for, 60; the quality
    // above is the index itself.
    EXPECT_EQ(again.services.graphics.FrameRate(), 60);
    Visit(again, u"home.settings"_s, u"settings.system"_s);
    Visit(again, u"settings.system"_s, u"systemSettings.announcer"_s);
    again.Shot(u"system-settings-restored"_s);
}

TEST_F(AccountJourney, APlayerLinksAPhoneWithItsCode)
{
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.settings"_s, u"settings.account"_s);
    Visit(gamer, u"settings.account"_s, u"accountSettings.connectPhone"_s);
    gamer.Shot(u"account"_s);

    const QString phone = u"09351234567"_s;
    gamer.Tap(u"accountSettings.connectPhone"_s);
    gamer.WaitFor(u"phoneRegistration.phone"_s);
    // Typed in Persian digits, while the code is looked up and the user's phone compared in Latin
    // ones. The test therefore also covers the conversion on the way to the server.
    gamer.Type(u"phoneRegistration.phone"_s, Utility::ToPersianDigits(phone));
    gamer.Tap(u"phoneRegistration.confirm"_s);
    gamer.Pass(1s);
    // The number has to be confirmed in a popup before the field for the code appears.
    gamer.Tap(u"errorPopup.confirm"_s);
    gamer.WaitFor(u"phoneRegistration.code"_s);
    gamer.Pass(1s);
    gamer.Shot(u"phone-code"_s);
    // Read only now that the field is shown, as the code does not exist before the number has been
    // sent.
    gamer.Type(u"phoneRegistration.code"_s, server.Get<Standin::OneTimeCodes>().Latest(phone));
    gamer.Tap(u"phoneRegistration.submit"_s);
    gamer.WaitFor(u"accountSettings.phone"_s);
    gamer.Pass(1s);
    gamer.Shot(u"account-linked"_s);
    EXPECT_EQ(PeerOf(gamer).User().Phone, phone);
}

TEST_F(AccountJourney, ThePlayerReadsTheNewsAndRedeemsAGiftCode)
{
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.news"_s, u"news.item.2"_s);
    gamer.Shot(u"news"_s);
    gamer.Tap(u"news.close"_s);
    gamer.Pass(1s);
    EXPECT_EQ(gamer.services.store.Get(u"StoredNews"_s).isEmpty(), false);

    // Taken before the code is redeemed, so that the last check measures the gift alone, whatever
    // the player started with.
    const int coins = gamer.services.player.u().Coin;
    // The own page shows directly: whole, the moment it is there.
    gamer.Tap(u"home.avatar"_s);
    // The two checks after this come without any Pass between, because time passed here would let
    // an opening animation finish unnoticed.
    const QQuickItem* summary = gamer.WaitFor(u"ownSummary"_s);
    EXPECT_EQ(summary->opacity(), 1);
    EXPECT_EQ(summary->property("boxScale").toReal(), 1);
    gamer.Pass(1s);
    gamer.Shot(u"own-summary"_s);
    Visit(gamer, u"ownSummary.giftCode"_s, u"redeemCode.input"_s);
    gamer.Type(u"redeemCode.input"_s, Standin::Gifts::kGiftCode);
    gamer.Shot(u"gift-code"_s);
    gamer.Tap(u"redeemCode.confirm"_s);
    gamer.WaitFor(u"rewards.collect"_s);
    gamer.Pass(3s);
    gamer.Shot(u"gift-rewards"_s);
    gamer.Tap(u"rewards.collect"_s);
    gamer.WaitUntilGone(u"redeemCode.input"_s);
    EXPECT_EQ(gamer.services.player.u().Coin, coins + 500);
}

TEST_F(AccountJourney, ThePlayerSharesHisCodeAndEntersAnInvitersCode)
{
    const Gamer& inviter = LaunchToHome(u"inviter"_s);
    const QString inviters = inviter.services.player.UserReferralData().InvitationCode;
    // Without a code to enter, the rest of the journey would have nothing to test, so it stops
    // here.
    ASSERT_FALSE(inviters.isEmpty());
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.settings"_s, u"settings.referral"_s);
    Visit(gamer, u"settings.referral"_s, u"referralSettings.share"_s);
    gamer.WaitFor(u"referralSettings.picture"_s);
    gamer.WaitUntil(u"the last reward tile"_s, [&] {
        // The tile may not exist yet, so a null item means waiting on. Full opacity shows that it
        // has faded in before the shot.
        const QQuickItem* last = gamer.Find(u"referralSettings.inviter.1"_s);
        return last && last->opacity() == 1;
    });
    gamer.Shot(u"referral-own"_s);
    gamer.Tap(u"referralSettings.share"_s);
    EXPECT_TRUE(gamer.platform.shared.last().contains(gamer.services.player.UserReferralData().InvitationCode));

    Visit(gamer, u"referralSettings.enterCode"_s, u"referral.input"_s);
    // An unknown code is refused and leaves the input open; the inviter's code is then typed into
    // the same field and has to replace this one.
    gamer.Type(u"referral.input"_s, u"NOSUCHCODE"_s);
    gamer.Tap(u"referral.confirm"_s);
    gamer.WaitForText(u"کد دعوت وارد شده اشتباهه..."_s);
    gamer.Shot(u"referral-code"_s);

    gamer.Type(u"referral.input"_s, inviters);
    gamer.Tap(u"referral.confirm"_s);
    gamer.WaitForText(u"کد دعوت ثبت شد"_s);
    gamer.WaitUntilGone(u"referral.input"_s);
    EXPECT_FALSE(gamer.IsShown(u"referralSettings.enterCode"_s));
    // What is kept is the inviter's tag, not the code that was typed.
    EXPECT_EQ(gamer.services.player.UserReferralData().InvitedBy, inviter.Tag());
}

} // namespace
