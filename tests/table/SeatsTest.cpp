/*
 * Checks who sits where and how seats, figures and the crosshair change over time. The layout
 * tests work on plain functions or on a bare Seating with a clock of their own, while the others
 * join a table through the fixture, take a seat and then advance its clock. Timed things overlap
 * on purpose there: a newer aim or effect has to survive the moment at which the older one would
 * have ended.
 */
#include "support/TableFixture.h"
#include "table/steps/SeatSteps.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Gun = ClassicPlayerCtr::Gun;
using Pose = ClassicPlayerCtr::Pose;

namespace {

using SeatsTest = TableFixture;

TEST(SeatLayoutTest, EveryCountFillsThreeSofasSymmetrically)
{
    for (int count = 1; count <= 15; ++count) {
        const QList<SeatPlace> places = MakeSeatLayout(count);
        // An ASSERT, since the loop below indexes by count and would run off a shorter list.
        ASSERT_EQ(places.size(), count);
        for (int index = 0; index < count; ++index) {
            const SeatPlace& place = places[index];
            const SeatPlace& opposite = places[count - 1 - index];
            // Sofa groups mirror around 1, so 0 pairs with 2. With a single player the place is
            // its own mirror image, which forces it to the middle of the middle sofa.
            EXPECT_EQ(place.sofaGroup, 2 - opposite.sofaGroup) << count;
            EXPECT_EQ(place.sofaNumber, place.sofaSize - 1 - opposite.sofaNumber) << count;
        }
    }
}

TEST(SeatLayoutTest, EachPlayerSitsAtHisNumberCountedFromTheRightWhateverTheListOrder)
{
    ManualClock clock;
    // Builds a new Seating per call, so no seat is carried over between lists. The tags come back
    // in place order, with "-" for an empty seat.
    const auto placed = [&clock](const QList<Classes::GamePlayerData>& players) {
        Seating seating(clock);
        seating.SeatPlayers(int(players.size()), players, {});
        QStringList tags;
        for (const ClassicSeatCtr* seat : seating.Seats())
            tags.append(seat->Player() ? seat->Player()->Tag() : u"-"_s);
        return tags;
    };
    const QList<Classes::GamePlayerData> inOrder = SampleGame(10).players;
    QList<Classes::GamePlayerData> reversed = inOrder;
    std::ranges::reverse(reversed);
    // Places run clockwise from the near left, so seat 1 is the last.
    const QStringList fromTheRight{u"P10"_s, u"P9"_s, u"P8"_s, u"P7"_s, u"P6"_s,
                                   u"P5"_s,  u"P4"_s, u"P3"_s, u"P2"_s, u"P1"_s};
    EXPECT_EQ(placed(inOrder), fromTheRight);
    EXPECT_EQ(placed(reversed), fromTheRight);

    // A number that is taken or off the table gets the first free seat, in list order.
    reversed[0].Position = 3;
    // P10, first in the list, claims seat 3, and P5 asks for a seat that a table of ten lacks.
    // That leaves seats 5 and 10 free. P5 comes before P3 in the list and gets 5; P3 finds its own
    // seat taken and gets 10, which is the first place.
    reversed[5].Position = 14;
    EXPECT_EQ(placed(reversed),
              (QStringList{u"P3"_s, u"P9"_s, u"P8"_s, u"P7"_s, u"P6"_s, u"P5"_s, u"P4"_s, u"P10"_s, u"P2"_s, u"P1"_s}));
}

TEST(SeatLayoutTest, SelfFirstNumbersByListIndexAndSeatsTheLocalPlayerWhereSeatOneIs)
{
    ManualClock clock;
    Seating seating(clock);
    QList<Classes::GamePlayerData> players = SampleGame(5).players;
    std::ranges::reverse(players);
    for (Classes::GamePlayerData& player : players) {
        // Equal names and zero positions leave the tag as the one thing that can tell the players
        // apart.
        player.Uname = u"Same"_s;
        player.Position = 0;
    }
    // The server lists P5, P4, P3, P2, P1; the local player is third.
    seating.SeatPlayers(5, players, u"P3"_s, SeatOrder::SelfFirst);

    QStringList numbered;
    for (const ClassicPlayerCtr* player : seating.AllPlayers())
        numbered << u"%1=%2"_s.arg(player->Tag()).arg(player->Position());
    EXPECT_THAT(numbered, ElementsAre("P5=1", "P4=2", "P3=3", "P2=4", "P1=5"));

    // The shown number and the seat differ here. P3 is numbered 3 but takes seat 1, the next in
    // the list takes seat 2, and P4, just before him, wraps round to seat 5.
    const auto placeOf = [&](const QString& tag) { return seating.IndexOf(&seating.Find(tag)->Seat()); };
    EXPECT_EQ(placeOf(u"P3"_s), PlaceOfSeat(1, 5));
    EXPECT_EQ(placeOf(u"P2"_s), PlaceOfSeat(2, 5));
    EXPECT_EQ(placeOf(u"P4"_s), PlaceOfSeat(5, 5));
}

TEST(SeatLayoutTest, TheSmallestLayoutThatFitsIsTaken)
{
    TableProfile profile;
    profile.seatLayouts = {5, 9, 12};
    // Fourteen players exceed the largest layout and still get 12 seats, so the answer stays
    // within the list.
    const std::pair<int, int> cases[] = {{3, 5}, {5, 5}, {6, 9}, {9, 9}, {10, 12}, {11, 12}, {12, 12}, {14, 12}};
    for (const auto& [players, seats] : cases)
        EXPECT_EQ(profile.SeatCount(players), seats) << players;
}

TEST(SeatLayoutTest, TheShooterUsesTheHandOnTheTargetsSide)
{
    // The angle falls with the distance between sofas: 90 on the same one, 45 on neighbouring
    // ones, 0 on opposite ones. The flag is true towards a lower sofa group and false towards a
    // higher one; on the same sofa a higher seat number gives false, and aiming at oneself gives
    // true.
    const std::tuple<SeatPlace, SeatPlace, AimPose> cases[] = {
        {{1, 2}, {1, 2}, {90, true}},  {{1, 1}, {1, 2}, {90, false}}, {{2, 0}, {0, 1}, {0, true}},
        {{2, 0}, {1, 1}, {45, true}},  {{1, 0}, {0, 1}, {45, true}},  {{1, 3}, {2, 1}, {45, false}},
        {{0, 2}, {1, 1}, {45, false}}, {{0, 2}, {2, 1}, {0, false}},
    };
    for (const auto& [shooter, target, pose] : cases)
        EXPECT_EQ(ChooseAim(shooter, target), pose) << shooter.sofaGroup << " at " << target.sofaGroup;
}

TEST_F(SeatsTest, AShotFiresOnceAndClearsItselfAway)
{
    SitAt(1);
    Crosshair& cross = Table().cross;
    cross.AimAt(Player(7), 2s);
    clock.Advance(1500ms);
    cross.AimAt(Player(8), 1s);
    Shoot(Table(), Player(1), Player(8));
    // The clock stands at 2.4 s. The flight to player 7 would have ended at 2 s, and the one to
    // player 8 is due at 2.5 s, so the gun must still be unfired.
    clock.Advance(900ms);
    EXPECT_FALSE(cross.IsSettled()) << "the first flight no longer counts";
    EXPECT_EQ(Player(1).GunState(), Gun::Armed);

    clock.Advance(600ms);
    EXPECT_TRUE(cross.IsHit());
    EXPECT_EQ(cross.Target(), &Seat(8));

    // Leaves time for the hit mark to go and the gun to be put away, and for a second shot to be
    // heard if one were wrongly fired.
    clock.Advance(5s);
    EXPECT_THAT(sounds, ElementsAre("Pistol Shot"));
    EXPECT_EQ(Player(1).GunState(), Gun::Holstered);
    EXPECT_FALSE(cross.IsShown() || cross.IsHit());
}

TEST_F(SeatsTest, TheCrosshairTremblesWhenItOpensAndLandsAndOtherwiseHoldsStill)
{
    using Shake = Crosshair::Shake;
    SitAt(1);
    Crosshair& cross = Table().cross;
    int shakes = 0;
    QObject::connect(&cross, &Crosshair::shaken, [&shakes] { ++shakes; });

    cross.Show();
    EXPECT_EQ(cross.CurrentShake(), Crosshair::kOpening);
    EXPECT_EQ(cross.CurrentShake(), (Shake{20s, 5}));
    cross.AimAt(Player(7), 2s);
    EXPECT_EQ(cross.CurrentShake(), Shake()) << "a flight stops the tremble";
    clock.Advance(2s);
    EXPECT_EQ(cross.CurrentShake(), (Shake{15s, 10}));
    // Exactly the length of the landing shake.
    clock.Advance(15s);
    EXPECT_EQ(cross.CurrentShake(), Shake()) << "it fades out and is gone";
    EXPECT_EQ(shakes, 3);

    // The same shake again starts anew; the flight of a shot lands still, and no shake ends twice.
    cross.AimAt(Player(8), 2s);
    clock.Advance(2s);
    cross.AimAt(Player(8), 1s, Crosshair::Landing::Still);
    clock.Advance(1s);
    EXPECT_EQ(cross.CurrentShake(), Shake());
    EXPECT_EQ(shakes, 5);
    // After a still landing there is no shake left to end, so clearing must not signal one.
    cross.Clear();
    clock.Advance(2s);
    EXPECT_EQ(shakes, 5);
}

TEST_F(SeatsTest, EffectsLiveTheirOwnTime)
{
    SitAt(1);
    PlaySeatEffect(Table(), Tag(3), SeatEffect::kMafiaDoctor, u"Lecter Spell"_s);
    // An unknown tag gets neither effect nor sound, as the list of sounds at the end shows.
    PlaySeatEffect(Table(), u"Nobody"_s, SeatEffect::kDead, u"DoctorSpell"_s);
    clock.Advance(10s);
    PlaySeatEffect(Table(), Tag(3), SeatEffect::kMafiaDoctor, u"Lecter Spell"_s);
    // At 15 s the seat lists the effect once although it was played twice. The first run's end
    // must not take the second one away.
    clock.Advance(5s);
    EXPECT_THAT(Seat(3).Effects(), ElementsAre(SeatEffect::kMafiaDoctor));
    clock.Advance(10s);
    EXPECT_THAT(Seat(3).Effects(), IsEmpty());
    EXPECT_THAT(sounds, ElementsAre("Lecter Spell", "Lecter Spell"));
}

TEST_F(SeatsTest, ADyingPlayerKeepsHisFigureUntilHeIsMarked)
{
    SitAt(1);
    Seat(5).SetDefence(true);
    Player(5).BeginDying();
    Player(5).SetPose(Pose::Falling);
    // A dying figure refuses to sit up again; the pose stays Falling until he is revived.
    Player(5).SetPose(Pose::Sitting);
    EXPECT_FALSE(Player(5).IsAlive() || Player(5).IsShownDead() || Seat(5).HasDefence());
    EXPECT_EQ(Player(5).CurrentPose(), Pose::Falling);

    MarkDead(Table(), Player(5));
    EXPECT_TRUE(Player(5).IsShownDead());
    // The grey view belongs to the local player's own death, and he sits at seat 1.
    EXPECT_FALSE(Table().deathView.IsGrey());
    Revive(Table(), Player(5));
    EXPECT_EQ(Player(5).CurrentPose(), Pose::Sitting);
}

TEST_F(SeatsTest, ADeathIsActedAfterARefreshButNotByAKickedLeaver)
{
    SitAt(1);
    game.Seat(5).IsAlive = false;
    // Sends the list with player 5 already dead. That must not mark him, so his death can still be
    // acted out.
    Event("RefreshData", game.PublicPlayers(), game.gameId, 2);
    Event("LeaverKicked", Tag(6));
    Player(5).BeginDying();
    // A kicked leaver is marked dead at once, and a later start of dying must not undo the mark.
    Player(6).BeginDying();

    EXPECT_FALSE(Player(5).IsShownDead());
    EXPECT_TRUE(Player(6).IsShownDead());
}

TEST_F(SeatsTest, OnlyTheLivingShowADisconnect)
{
    SitAt(1);
    Seat(5).SetSilence(true);
    Event("PlayerDisconnected", Tag(5));
    Event("PlayerDisconnected", Tag(6));
    EXPECT_TRUE(Player(5).IsShownDisconnected());

    Event("PlayerReconnected", Tag(6));
    // The death clears both the disconnect sign and the silence of seat 5, though no reconnect was
    // sent for him. The unknown tag after it is ignored.
    Event("LeaverKicked", Tag(5));
    Event("LeaverKicked", "Nobody");
    EXPECT_TRUE(Player(5).IsShownDead());
    EXPECT_FALSE(Player(5).IsShownDisconnected() || Seat(5).HasSilence() || Player(6).IsShownDisconnected());
}

} // namespace
