/*
 * Drives the reward window, the low-currency prompt, the what's-new and rating prompts, and the
 * volume and buy controls, by tapping named items in a launched client. The first two tests open
 * their panels directly through the menu scene, where a game would reach them by way of an answer
 * or an event. The last one hosts a small QML page of its own, whose controls are C++ members of
 * the page object. Clock time is passed by hand between steps, so pictures and checks land at
 * chosen moments of each animation.
 */
#include "audio/Audio.h"
#include "menu/prompts/NewChanges.h"
#include "menu/prompts/RatingController.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "standin/Peer.h"
#include "support/Journey.h"
#include "support/Reward.h"
#include "ui/rewards/ButtonController.h"
#include "ui/rewards/ClaimableRewards.h"
#include "ui/rewards/CurrencyLow.h"
#include "ui/volume/VolumeBar.h"

namespace {

// Needs the menu to be the client's current scene, since the cast gives null for another type;
// callers launch to home first.
UIController& MenuOf(Gamer& gamer)
{
    return *qobject_cast<UIController*>(gamer.client.Scene());
}

Classes::OverallRewards Tile(const QString& name, const QString& value, const QString& nameFa, const QString& color)
{
    Classes::OverallRewards reward = Reward(name, value);
    reward.RewardNameFa = nameFa;
    reward.FrameColor = color;
    return reward;
}

class ControlsPage : public PopupManager
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap controls READ Controls CONSTANT)

public:
    explicit ControlsPage(Services& services)
        : PopupManager(services.layers, QUrl::fromLocalFile(SourcePath(u"tests/journeys/ControlsPage.qml"_s)))
        , music(services.audio.volumes, Mixer::Channel::Music)
        , announcer(services.audio.volumes, Mixer::Channel::Announcer)
        , buy(services.toasts)
    {
    }
    // Runs while the three controls still exist, as members are destroyed only after this body;
    // the QML reaches them by pointer.
    ~ControlsPage() override { Retire(); }

    // Hands out pointers to members, so the map is valid only as long as the page. The pointers
    // never change, which is why the property can be CONSTANT.
    QVariantMap Controls()
    {
        return {{u"music"_s, QVariant::fromValue(&music)},
                {u"announcer"_s, QVariant::fromValue(&announcer)},
                {u"buy"_s, QVariant::fromValue(&buy)}};
    }

    VolumeBar music;
    VolumeBar announcer;
    ButtonController buy;
};

} // namespace

TEST_F(Journey, RewardsAreCollectedIntoTheCounters)
{
    Gamer& gamer = LaunchToHome();
    UIController& menu = MenuOf(gamer);
    // Read before the account is raised, so it is the figure the counter must still show until the
    // tiles are collected.
    const int coins = gamer.services.player.u().Coin;
    QList rewards{Tile(u"Coin"_s, u"250"_s, u"سکه"_s, u"Golden"_s), Tile(u"Gem"_s, u"12"_s, u"الماس"_s, u"Blue"_s),
                  Tile(u"GoldenTreasure"_s, u"1"_s, u"صندوقچه طلایی"_s, u"Red"_s),
                  Tile(u"Life"_s, u"2"_s, u"انرژی"_s, u"Purple"_s), Tile(u"Surprise"_s, u"1"_s, u"هدیه"_s, u"Green"_s)};
    // Gives each tile after the first a different look, so one picture covers focus, both labels,
    // a tile without a burst and an image taken from a URL.
    rewards[1].Focus = true;
    rewards[2].Label = Words::RewardLabel::Special;
    rewards[3].Label = Words::RewardLabel::FullSpace;
    rewards[3].Burst = false;
    rewards[4].ImageType = Words::ImageType::Url;

    // As the answer that brings them would, the account holds them already.
    Standin::Peer& peer = PeerOf(gamer);
    peer.User().Coin += 250;
    peer.User().Gem += 12;
    peer.Send(u"UpdateUserData"_s, {peer.Personal(peer.User())});
    gamer.WaitUntil(u"the account"_s, [&] { return gamer.services.player.u().Coin == coins + 250; });
    menu.Find<ClaimableRewards>()->ShowRewards(rewards, u"جوایز قابل دریافت"_s);
    gamer.Pass(2s);
    gamer.Shot("rewards");
    EXPECT_EQ(menu.Status().Coin()->Value(), coins) << "the coins wait for their flight";
    gamer.Tap("rewards.collect");
    // Short enough to catch the rewards in mid-flight for the picture.
    gamer.Pass(1100ms);
    gamer.Shot("rewards-flying");
    gamer.WaitUntil(u"the coins"_s, [&] { return menu.Status().Coin()->Value() == coins + 250; });
    gamer.WaitUntilGone("rewardBursts");

    menu.Find<CurrencyLow>()->ShowLowCurrency(u"Gem"_s);
    gamer.Pass(1s);
    gamer.Shot("currency-low");
    gamer.Tap("currencyLow.confirm");
    gamer.WaitUntilGone("currencyLow");
}

TEST_F(Journey, WhatIsNewAndTheRatingPrompt)
{
    Gamer& gamer = LaunchToHome();
    UIController& menu = MenuOf(gamer);
    menu.Find<NewChanges>()->OpenPanel(gamer.services.player.NewVersionChanges().first());
    gamer.Pass(1s);
    gamer.Shot("whats-new");
    gamer.Tap("newChanges.confirm");
    gamer.WaitUntilGone("newChanges");

    menu.Find<RatingController>()->OpenPanel();
    gamer.Pass(2800ms);
    gamer.Shot("rating-greeting");
    gamer.Pass(1600ms);
    gamer.Tap("rating.star3");
    gamer.Pass(1s);
    gamer.Shot("rating");
    gamer.Tap("rating.submit");
    gamer.WaitUntilGone("rating");
    EXPECT_EQ(gamer.platform.openedUrls.size(), 1);
}

TEST_F(Journey, VolumeBarsAndTheBuyButtonTakeTaps)
{
    Gamer& gamer = LaunchToHome();
    ControlsPage page(gamer.services);
    page.announcer.Change(11);
    page.buy.InitButton(ButtonController::ButtonColors::Purple, ButtonController::ButtonColors::Purple);
    // The callback closes the page, so the button's disappearance below proves that the tap
    // reached it.
    page.buy.SetLowCurrencyButton([&] { page.Close(); }, u"خرید"_s, u"120"_s, u"Gem"_s);
    page.Open();
    gamer.Pass(1s);
    gamer.Tap("music.slider");
    // Kept for the comparison at the end, after the page has closed.
    const int level = page.music.Value();
    EXPECT_THAT(level, testing::AnyOf(5, 6)) << "the middle of ten steps, rounded up";
    gamer.Shot("volume-bars");
    gamer.Tap("buy");
    gamer.WaitUntilGone("buy");
    gamer.WaitUntil(u"the stored volume"_s,
                    [&] { return gamer.services.audio.volumes.StoredLevel(Mixer::Channel::Music) == level; });
}

#include "RewardsJourney.moc"
