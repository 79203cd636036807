/*
 * Plays the server's side of the last moves, the chaos and the end of a game for one client at
 * seat 5, and takes pictures of each stage. A test seats the player, sends an event, lets the
 * screen settle, taps, and compares the action that the client sends back with the expected
 * arguments. The events follow the order of a game, since each screen builds on the one before it
 * and has to be gone before the next is tapped. No rules are played out here: the outcome of each
 * choice is whatever the test sends next.
 */
#include "support/Reward.h"
#include "support/TableJourney.h"
#include "wire/KeySets.h"

namespace {

/// The script hands the one player every card, which no real game would.
class CardsJourney : public TableJourney
{
protected:
    // The time passes before the picture is taken, so that movements have come to rest. A shorter
    // time catches a screen on its way.
    void Shot(const QString& name, Clock::Duration after = 3s)
    {
        gamer.Pass(after);
        gamer.Shot(name);
    }

    // Builds the argument list of a card that this player holds: the card's name, his tag, then
    // each further value as JSON. With one list of seats that makes three items, with roles and
    // seats four.
    template <typename... Data>
    QStringList OwnCard(const QString& card, const Data&... data) const
    {
        QStringList items{card, gamer.Tag(), Json::Write(data)...};
        // Each item is encrypted by itself, the name and the tag included, with the key of the
        // game room.
        for (QString& item : items)
            item = gamer.keys.Encrypt(item, Utility::Sm::GameRoom);
        return items;
    }

    /// The first seat gets the red cross.
    QList<Classes::DeathLottery> Lottery(const QList<int>& seats) const
    {
        // IsAlive is worked out before the entry is appended, so only the first one finds the list
        // empty. Seats 2, 5 and 9 give false, true, true.
        QList<Classes::DeathLottery> entries;
        for (const int seat : seats)
            entries.append({.PlayerTag = Tag(seat), .IsAlive = !entries.isEmpty()});
        return entries;
    }

    // Taps the tiles in the order given, takes a picture, confirms, and compares all arguments of
    // the action. For greenPath with seat7 it taps greenPath.seat7 and greenPath.confirm and
    // expects "7". It returns only when the picker is gone, so the next event can open another.
    void Choose(const QString& picker, const QStringList& tiles, const QString& action, const QStringList& answer)
    {
        for (const QString& tile : tiles)
            gamer.Tap(picker + u'.' + tile);
        Shot(u"card-"_s + picker);
        gamer.Tap(picker + u".confirm"_s);
        EXPECT_EQ(WaitForAction(action), answer);
        gamer.WaitUntilGone(picker);
    }

    // Taken by value, so that the receiver can be filled in here and the callers state only what
    // differs.
    void ShowResult(const QString& shot, Classes::CcGameRewards result)
    {
        result.ReceiverTag = gamer.Tag();
        Event("GameFinishRewards", QList{result});
        Shot(shot, 18s);
    }

    // Longer than the pauses that the tests make within a turn, so that no turn runs out between
    // two taps.
    static constexpr auto kLong = 60s;
};

} // namespace

TEST_F(CardsJourney, LastMovesAreDrawnAndPlayed)
{
    // Everyone but seat 5, who is the player himself.
    const QList<int> others{1, 2, 3, 4, 6, 7, 8, 9, 10};
    SitAt(5);

    Event("SelectYourLastCard", Tag(5), 6, Turn(kLong));
    Shot(u"card-draw"_s, 4s);
    gamer.Tap("cardTable.card2");
    // The client only names the place of the card it tapped. Which card lies there comes with the
    // next event.
    EXPECT_EQ(WaitForAction(u"PlayerSelectingLastCard"_s), QStringList{u"2"_s});
    Event("PlayerSelectedLastCard", Tag(5), 2,
          Classes::ClassicActiveLastCard{
              .CardNameEn = u"FinalShot"_s, .CardNameFa = u"شلیک نهایی"_s, .CardGemColor = u"red"_s});
    Shot(u"card-reveal"_s, 8s);

    gamer.WaitUntilGone("cardTable");
    gamer.Tap("lastCardButton");
    Shot(u"card-in-force"_s);
    gamer.Tap("activeLastCard.close");
    gamer.WaitUntilGone("activeLastCard");

    Event("LastCardWorkInDay", OwnCard(u"BeautifulMind"_s, game.roles, others), Turn(kLong));
    // Options count from zero, so option1 is game.roles[1]. This card answers with the role's
    // name, while Lie13 below answers with the bare number of the option.
    Choose(u"beautifulMind"_s, {u"seat2"_s, u"option1"_s}, u"PlayerChoseBeautifulMindTarget"_s,
           {u"2"_s, game.roles[1].NameEn});
    Event("LastCardWorkInDay", OwnCard(u"GreenPath"_s, others), Turn(kLong));
    Choose(u"greenPath"_s, {u"seat7"_s}, u"PlayerChoseGreenPathTarget"_s, {u"7"_s});
    Event("LastCardWorkInDay", OwnCard(u"RedCarpet"_s, others), Turn(kLong));
    Choose(u"redCarpet"_s, {u"seat1"_s}, u"PlayerChoseRedCarpetTarget"_s, {u"1"_s});
    const QStringList lies{u"من پدرخوانده بودم"_s, u"دکتر شهر هنوز در بازی است"_s, u"دیشب به من شلیک شد"_s};
    Event("LastCardWorkInDay", OwnCard(u"Lie13"_s, lies), Turn(kLong));
    Choose(u"lie13"_s, {u"option1"_s}, u"PlayerChoseLieInLie13"_s, {u"1"_s});
    // The only one of these cards that comes with the night's event; the picker is used just as by
    // day.
    Event("LastCardWorkInNight", OwnCard(u"FinalShot"_s, others), Turn(kLong));
    Choose(u"finalShot"_s, {u"seat3"_s}, u"PlayerChoseFinalShotTarget"_s, {u"3"_s});

    // Seat 5 has no entry in this lottery, so the player draws nothing and looks on.
    Event("DeathLottery", Lottery(others), Turn(kLong));
    Shot(u"lottery-watched"_s, 4s);
}

TEST_F(CardsJourney, ChaosEndsInALottery)
{
    SitAt(5);
    Classes::Chaos chaos;
    QStringList talkers;
    for (const int seat : {2, 5, 9}) {
        chaos.PlayerInChaos.append({.Tag = Tag(seat), .Position = seat});
        talkers.append(Tag(seat));
    }

    Event("ChaosTalking", talkers, Turn(kLong));
    Shot(u"chaos-info"_s, 1s);
    gamer.Tap("chaosInfo.close");
    // The card has shrunk to nothing, and the dim goes with the panel.
    Shot(u"chaos-info-closing"_s, 300ms);
    Event("RequestedEndChaos", false);
    Shot(u"chaos-talk"_s);
    gamer.Tap("skipButton");
    WaitForAction(u"SkipChaosTalk"_s);
    // The first event, with false, left the talk going. This one, with true and the three talkers,
    // ends it and brings the text awaited below.
    Event("RequestedEndChaos", true, talkers);
    gamer.WaitForText(u"به درخواست اکثریت"_s);
    // Once it has risen into its place, and the toast before it has gone.
    gamer.Pass(1s);
    gamer.ExpectClear(u"toast"_s, {u"chaosLamps"_s});
    Shot(u"chaos-talk-ended"_s);

    Event("ChaosSelectTurn", chaos, Turn(kLong));
    // Another player's vote arrives while this one has still to choose, and must not get in the
    // way of his own.
    Event("SelectedChaosTarget", Tag(2), Tag(9));
    Choose(u"chaos"_s, {u"seat9"_s}, u"EventSelectChaosTarget"_s, {u"9"_s});
    Event("FinalSelectChaos", Tag(5), chaos, Turn(kLong));
    Shot(u"chaos-final"_s, 4s);

    // Seat 2 stands first and so gets the cross; the player at seat 5 stays alive.
    Event("ChaosDeathLottery", Lottery({2, 5, 9}), Turn(kLong));
    Shot(u"chaos-lottery-info"_s, 1s);
    gamer.Pass(10s);
    gamer.Tap("cardTable.card2");
    Shot(u"lottery-drawn"_s);
    Event("EndTimeOfChaosDeathCard");
    Shot(u"lottery-revealed"_s, 2s);
}

TEST_F(CardsJourney, TheGameEndsWithRolesAndAResult)
{
    SitAt(5);
    QList<Classes::GamePlayerDataDto> players;
    // The closing event carries just the tag, side and role of each player, so these are picked
    // out of the seated players' fuller records.
    for (const Classes::GamePlayerData& seated : std::as_const(game.players))
        players.append({.Tag = seated.Tag, .Side = seated.Side, .Role = seated.Role});
    const auto prize = [](const QString& name, const QString& nameFa, const QString& value, const QString& frame) {
        Classes::OverallRewards line = Reward(name, value);
        line.RewardNameFa = nameFa;
        line.FrameColor = frame;
        return line;
    };

    Event("EndGameAndShowRoles", "CitizenWinner", players);
    Shot(u"end-roles"_s, 5700ms);
    Event("SoloRewardAndFinish");
    Shot(u"end-left"_s, 13s);
    // Both results go to the same end screen, one after the other, so one game is enough to
    // picture a loss without prizes and a win with three.
    ShowResult(u"end-loss"_s, {.Type = Words::GameResult::Lose, .Trophy = -12, .Xp = 40});
    ShowResult(u"end-win"_s,
               {.Type = Words::GameResult::Win,
                .Trophy = 30,
                .Xp = 1200,
                .RewardsList = {prize(u"Coin"_s, u"سکه"_s, u"250"_s, u"Golden"_s),
                                prize(u"Gem"_s, u"الماس"_s, u"5"_s, u"Purple"_s),
                                prize(u"SilverTreasure"_s, u"صندوق نقره‌ای"_s, u"1"_s, u"Blue"_s)},
                .CleanSheet = true});

    gamer.Tap("endGame.back");
    gamer.WaitFor("home");
}
