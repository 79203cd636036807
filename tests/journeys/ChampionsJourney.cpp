/*
 * Walks a newcomer through the champion screens by taps, and checks what he owns and what he has
 * left to spend after each step. The server answers his purchases, so a test taps, waits until the
 * client's own player data show the change, and only then lets the animation end and takes a
 * picture. The steps of the long test share one purse and therefore depend on their order. The
 * second test empties the client's data directly to see the screens with nothing to show.
 */
#include "support/Journey.h"

#include <QQuickItem>

namespace {

using ChampionsJourney = Journey;

// Looks the champion up afresh on each call, so a wait that calls it sees updates as they come.
// The name must be one in the player's list, as the result of the search is used without a check;
// the reference is for immediate use, since an update may replace the list.
const Classes::ChampionDetails& Owned(const Gamer& gamer, const QString& name)
{
    const QList<Classes::ChampionDetails>& all = gamer.services.player.u().Champions;
    return *std::ranges::find(all, name, &Classes::ChampionDetails::NameEN);
}

// The purse is followed all the way: 200 coins after the upgrade, 100 after the theme, 50 after
// the reaction, and 5 gems after the second champion. A changed price or an added purchase shifts
// each figure after it in the same currency.
TEST_F(ChampionsJourney, ANewcomerUpgradesHisChampionBuysAndWearsAThemeChargesAReactionAndBuysAnother)
{
    Gamer& gamer = LaunchToHome();
    const PlayerInfo& player = gamer.services.player;

    gamer.Tap(u"home.champions"_s);
    gamer.Shot(u"champions-loading"_s);
    gamer.WaitFor(u"champions.card.Kaveh"_s);
    gamer.Pass(1s);
    gamer.Shot(u"champions"_s);

    gamer.Tap(u"champions.card.Kaveh"_s);
    gamer.WaitFor(u"champion"_s);
    gamer.Pass(2s);
    EXPECT_EQ(gamer.Find(u"champion.cards"_s)->property("text").toString(), u"10/10"_s)
        << "a newcomer has the cards of his first upgrade, and no more";
    gamer.Shot(u"champion-upgrade"_s);
    gamer.Tap(u"champion.buy"_s);
    gamer.Shot(u"champion-upgrading"_s);
    // The data change before the animation is over, so the picture needs the further pause.
    gamer.WaitUntil(u"the upgrade"_s, [&] { return Owned(gamer, u"Kaveh"_s).Level == 2; });
    gamer.Pass(3s);
    gamer.Shot(u"champion-upgraded"_s);
    EXPECT_EQ(player.u().Coin, 200);

    gamer.Tap(u"champion.themes"_s);
    gamer.WaitFor(u"themes"_s);
    gamer.Pass(1s);
    gamer.Shot(u"themes"_s);
    // The strip clips its cards: all four rest whole inside it.
    const QQuickItem* strip = gamer.WaitFor(u"themes.strip"_s);
    // The strip and the cards each measure from their own corner. Mapped to the scene, their
    // rectangles can be compared, and a card that is cut off at an edge fails.
    const QRectF view = strip->mapRectToScene({{}, strip->size()});
    for (const QString& theme : {u"Default"_s, u"Midnight"_s, u"Gold"_s, u"Carnival"_s}) {
        const QQuickItem* card = gamer.WaitFor(u"themes.card."_s + theme);
        EXPECT_TRUE(view.contains(card->mapRectToScene({{}, card->size()}))) << theme.toStdString();
    }
    gamer.Tap(u"themes.card.Midnight"_s);
    gamer.Pass(1s);
    gamer.Shot(u"themes-sweeping"_s);
    gamer.Pass(2s);
    // The same button serves twice: the first tap buys the theme, which makes the collected themes
    // two, and the second puts it on. The wait between them keeps the second tap from coming
    // before the purchase is known.
    gamer.Tap(u"themes.buy"_s);
    gamer.WaitUntil(u"the theme bought"_s, [&] { return Owned(gamer, u"Kaveh"_s).CollectedThemes.size() == 2; });
    gamer.Pass(1s);
    gamer.Tap(u"themes.buy"_s);
    gamer.WaitUntil(u"the theme worn"_s,
                    [&] { return Owned(gamer, u"Kaveh"_s).CollectedThemes.last().Status == Words::InUse::Enable; });
    gamer.Pass(1s);
    gamer.Shot(u"themes-worn"_s);
    EXPECT_EQ(player.u().Coin, 100);
    // Gold costs more gems than a newcomer has.
    gamer.Tap(u"themes.card.Gold"_s);
    gamer.Pass(3s);
    gamer.Shot(u"themes-short"_s);
    gamer.Tap(u"themes.close"_s);
    gamer.WaitUntilGone(u"themes"_s);

    gamer.Tap(u"champion.reactions"_s);
    gamer.WaitFor(u"reactions"_s);
    gamer.Pass(1s);
    gamer.WaitFor(u"reactions.preview"_s);
    // The free ones name their level as the others do.
    EXPECT_EQ(gamer.WaitFor(u"reactions.card.SittingLike.level"_s)->property("text").toString(), u"سطح 1");
    gamer.Tap(u"reactions.card.SittingClap"_s);
    gamer.Pass(1s);
    gamer.Shot(u"reactions-acting"_s);
    gamer.Pass(2s);
    gamer.Tap(u"reactions.buy"_s);
    // The charged reaction is found by its place, the third of those collected, so this wait
    // relies on the order of that list.
    gamer.WaitUntil(u"the charge"_s, [&] { return Owned(gamer, u"Kaveh"_s).CollectedReAction.at(2).Charge == 5; });
    gamer.Pass(1s);
    gamer.Shot(u"reactions-charged"_s);
    EXPECT_EQ(player.u().Coin, 50);
    gamer.Tap(u"reactions.close"_s);
    gamer.WaitUntilGone(u"reactions"_s);
    gamer.Tap(u"champion.close"_s);
    gamer.WaitUntilGone(u"champion"_s);
    // The name joins the champion and the theme he wears.
    EXPECT_EQ(player.ActiveChamp().FullName, u"Kaveh/Midnight"_s);

    gamer.Tap(u"champions.card.Farhad"_s);
    gamer.WaitFor(u"champion"_s);
    gamer.Pass(2s);
    gamer.Shot(u"champion-for-sale"_s);
    gamer.Tap(u"champion.buy"_s);
    gamer.WaitUntil(u"the purchase"_s, [&] { return Owned(gamer, u"Farhad"_s).Status == Words::Ownership::Collected; });
    gamer.Pass(3s);
    gamer.Shot(u"champion-bought"_s);
    EXPECT_EQ(player.u().Gem, 5);
    gamer.Tap(u"champion.close"_s);
    gamer.WaitUntilGone(u"champion"_s);

    // Too dear for what is left.
    gamer.Tap(u"champions.card.Dariush"_s);
    gamer.WaitFor(u"champion"_s);
    gamer.Pass(2s);
    gamer.Shot(u"champion-too-dear"_s);
    gamer.Tap(u"champion.close"_s);
    gamer.WaitUntilGone(u"champion"_s);

    // The server breaks a lock by itself: the padlock shakes and bursts, and the card opens.
    gamer.Tap(u"champions.card.Sohrab"_s);
    gamer.WaitForText(u"هنوز به سطح مورد نیاز نرسیدی!"_s);
    // The rest of this step plays the server's part by hand, as no tap of the player's leads to
    // it.
    Standin::Peer& peer = PeerOf(gamer);
    QList<Classes::ChampionDetails>& held = peer.User().Champions;
    const auto sohrab = std::ranges::find(held, u"Sohrab"_s, &Classes::ChampionDetails::NameEN);
    // The iterator is written through below, so it has to point at a champion.
    ASSERT_NE(sohrab, held.end());
    // This changes the server's own record through the reference, and has to come before the send,
    // because the message carries the whole user as he then is.
    sohrab->Status = Words::Ownership::UnLocked;
    peer.Send(u"ResultUnlockChampion"_s,
              {peer.Personal(u"successful"_s), peer.Personal(peer.User()), peer.Personal(u"Sohrab"_s)});
    gamer.Pass(1500ms);
    gamer.Shot(u"champions-unlocking"_s);
    gamer.Pass(3500ms);
    gamer.Shot(u"champions-unlocked"_s);
    gamer.Tap(u"champions.card.Sohrab"_s);
    gamer.WaitFor(u"champion"_s);
    gamer.Pass(2s);
    // Unlocked is not yet owned: the card opens now, but the champion still has to be bought.
    EXPECT_EQ(gamer.Find(u"champion.buy"_s)->property("text").toString(), u"خرید"_s);
    gamer.Tap(u"champion.close"_s);
    gamer.WaitUntilGone(u"champion"_s);

    gamer.Tap(u"champions.close"_s);
    gamer.WaitUntilGone(u"champions"_s);
}

TEST_F(ChampionsJourney, TheScreensSayWhenThereIsNothingToShow)
{
    Gamer& gamer = LaunchToHome();
    PlayerInfo& player = gamer.services.player;
    // A copy, changed and handed back as a whole. Only the client's list changes; the server keeps
    // its own.
    QList<Classes::Champions> bare = player.AllChampionsList();
    // The champions themselves stay, so their cards can still be tapped to reach the empty panels.
    for (Classes::Champions& champion : bare) {
        champion.Themes.clear();
        champion.ReActions.clear();
    }
    player.SetChampions(bare);

    gamer.Tap(u"home.champions"_s);
    gamer.WaitFor(u"champions.card.Kaveh"_s);
    gamer.Tap(u"champions.card.Kaveh"_s);
    gamer.WaitFor(u"champion"_s);
    gamer.Pass(2s);
    gamer.Shot(u"champion-bare"_s);
    gamer.Tap(u"champion.themes"_s);
    gamer.WaitFor(u"themes"_s);
    gamer.Pass(1s);
    gamer.Shot(u"themes-empty"_s);
    gamer.Tap(u"themes.close"_s);
    gamer.WaitUntilGone(u"themes"_s);
    gamer.Tap(u"champion.reactions"_s);
    gamer.WaitFor(u"reactions"_s);
    gamer.Pass(1s);
    gamer.Shot(u"reactions-empty"_s);
    gamer.Tap(u"reactions.close"_s);
    gamer.WaitUntilGone(u"reactions"_s);
    gamer.Tap(u"champion.close"_s);
    gamer.WaitUntilGone(u"champion"_s);
    gamer.Tap(u"champions.close"_s);
    gamer.WaitUntilGone(u"champions"_s);

    // Done while the champions screen is closed, so that it opens on an empty list.
    player.SetChampions({});
    gamer.Tap(u"home.champions"_s);
    gamer.WaitForText(u"قهرمانی برای نمایش نیست"_s);
    gamer.Shot(u"champions-empty"_s);
}

} // namespace
