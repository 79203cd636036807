/*
 * Drives one seat picker through showing, picking, pressing and closing, and checks which actions
 * leave and when. A plain action leaves with the press. A shot has two more waits: its button acts
 * once the crosshair has reached the picked seat, and the action goes out when the closing ends or
 * is cut short. Picks and presses that come without a need being met, or after the picker has
 * begun to close, must change nothing.
 */
#include "PhaseFixture.h"

using namespace testing;
using Sends = PickerButton::Sends;

namespace {

const QString kConfirm = PickerButton::kConfirm;

class Picking : public PhaseFixture
{
protected:
    void SetUp() override
    {
        SitAt(5);
        picker = &SeatPicker::Named(Table(), u"test"_s);
    }

    // Seat 9 is left out of the offer, so picking it serves as the refused pick.
    const PickerDescription plain = SavePicker(u"CitizenDoctor"_s, {1, 4, 7}, u"Save"_s);
    const PickerDescription gun = GunPicker(u"GodFather"_s, {1, 4, 7}, u"Shoot"_s);
    // Points at a picker that Named() returns by reference, so the fixture owns nothing here.
    SeatPicker* picker = nullptr;
};

} // namespace

TEST_F(Picking, TheLastOfferedSeatIsSentOnce)
{
    picker->Show(plain);
    picker->Press(kConfirm);
    // Picking 7 twice keeps it picked, and 9 is not offered, so 7 remains. The pick of 1 after the
    // press comes too late.
    for (const int seat : {4, 7, 7, 9})
        picker->PickSeat(seat);
    picker->Press(kConfirm);
    picker->PickSeat(1);
    picker->Press(kConfirm);
    clock.Advance(1s);
    EXPECT_EQ(Actions(), QStringList{u"Save(7)"_s});
    EXPECT_FALSE(picker->IsVisible());
}

TEST_F(Picking, AShowDuringTheCloseStartsCleanAndStays)
{
    picker->Show(plain);
    picker->PickSeat(4);
    picker->Close();
    clock.Advance(300ms);
    picker->Show(plain);
    // Long enough for the interrupted close to have finished, which must not hide the picker shown
    // since.
    clock.Advance(1s);
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(picker->Seats(), plain.seats);
    EXPECT_THAT(picker->PickedSeats(), IsEmpty());
    EXPECT_THAT(picker->UsableButtons(), IsEmpty());
}

TEST_F(Picking, AShotWaitsForTheCrosshairToReachTheLastPick)
{
    picker->Show(gun);
    picker->PickSeat(4);
    clock.Advance(1500ms);
    picker->PickSeat(7);
    // The flight takes 2 s from the last pick. Counted from the first pick, the button would
    // already be usable 0.5 s after the second.
    clock.Advance(1900ms);
    EXPECT_THAT(picker->UsableButtons(), IsEmpty());
    clock.Advance(100ms);
    EXPECT_EQ(picker->UsableButtons(), QStringList{kConfirm});
    EXPECT_EQ(Table().cross.Target(), &Seat(7));
}

TEST_F(Picking, APressWhileTheCrosshairTravelsActsWhenItArrivesUnlessThePickChanges)
{
    picker->Show(gun);
    picker->PickSeat(4);
    clock.Advance(1s);
    EXPECT_EQ(picker->AimingButtons(), QStringList{kConfirm});
    // One second of a two second flight gives 0.5.
    EXPECT_NEAR(picker->AimArrival(), 0.5, 0.05);
    picker->Press(kConfirm);
    EXPECT_EQ(picker->KeptPress(), kConfirm);
    EXPECT_TRUE(picker->IsOpen());

    clock.Advance(1s);
    EXPECT_FALSE(picker->IsOpen()) << "the kept press acts on arrival";
    EXPECT_EQ(sounds.count(u"click_button"_s), 2) << "the pick and the press, each once";
    EXPECT_THAT(picker->AimingButtons(), IsEmpty());
    // The kept press has only begun the close; the shot leaves when that is over.
    clock.Advance(1s);
    EXPECT_EQ(Actions(), QStringList{u"Shoot(4)"_s});

    Forget();
    picker->Show(gun);
    picker->PickSeat(4);
    clock.Advance(500ms);
    picker->Press(kConfirm);
    picker->PickSeat(7);
    EXPECT_TRUE(picker->KeptPress().isEmpty()) << "a press was meant for the pick it saw";
    // The crosshair has long reached seat 7, so the button is usable, but it waits for a new
    // press.
    clock.Advance(3s);
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_EQ(picker->UsableButtons(), QStringList{kConfirm});
}

TEST_F(Picking, AShotLeavesExactlyOnceHoweverTheCloseEnds)
{
    // The first ending lets the close run out at 500 ms. The others cut it off at 400 ms and must
    // send the waiting shot at once, since nothing later would.
    const std::function<void()> endings[] = {[this] { clock.Advance(100ms); }, [this] { picker->Close(); },
                                             [this] { picker->Show(gun); }, [this] { Table().ClearControls(); }};
    for (const auto& end : endings) {
        Forget();
        picker->Show(gun);
        picker->PickSeat(4);
        clock.Advance(2s);
        picker->Press(kConfirm);
        clock.Advance(400ms);
        EXPECT_THAT(Actions(), IsEmpty());
        end();
        EXPECT_EQ(Actions(), QStringList{u"Shoot(4)"_s});
        // A further close and a second of time must not send the same shot again.
        picker->Close();
        clock.Advance(1s);
        EXPECT_EQ(Actions().size(), 1);
    }
}

TEST_F(Picking, ALockedButtonCountsDownFromEachShow)
{
    PickerDescription locked;
    locked.buttons = {{.action = u"Pass"_s, .sends = Sends::Nothing, .lockedFor = 6s}};
    picker->Show(locked);
    clock.Advance(4s);
    // Showing again after 4 s starts the 6 s afresh, so the count begins at 5 and not at 1.
    picker->Show(locked);
    for (int shown = 5; shown >= 0; --shown) {
        // The default of -1 tells a missing countdown from one that has reached 0.
        EXPECT_EQ(picker->Countdowns().value(kConfirm, -1).toInt(), shown);
        picker->Press(kConfirm);
        clock.Advance(1s);
    }
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_TRUE(picker->Countdowns().isEmpty());
    picker->Press(kConfirm);
    EXPECT_EQ(Actions(), QStringList{u"Pass"_s});
}

TEST_F(Picking, EachButtonNeedsWhatItSends)
{
    PickerDescription guess = plain;
    guess.options = PickerOption::FromRoles(game.roles);
    guess.buttons.append({.action = u"Guess"_s, .sends = Sends::SeatAndOption, .name = u"guess"_s});
    picker->Show(guess);
    picker->PickSeat(4);
    // No option 99 exists, so the guess still lacks its option, while the confirm button needs
    // just the seat.
    picker->PickOption(99);
    EXPECT_EQ(picker->UsableButtons(), QStringList{kConfirm});
    picker->PickOption(1);
    picker->Press(u"guess"_s);

    PickerDescription lie;
    lie.options = PickerOption::FromTexts({u"one"_s, u"two"_s, u"three"_s});
    lie.buttons = {{.action = u"Lie"_s, .sends = Sends::Option}};
    picker->Show(lie);
    picker->Press(kConfirm);
    picker->PickOption(2);
    picker->Press(kConfirm);
    // An option made from a role is sent as the role's English name, one made from a text as its
    // number.
    EXPECT_EQ(Actions(), (QStringList{u"Guess(4,%1)"_s.arg(game.roles[1].NameEn), u"Lie(2)"_s}));
}

TEST_F(Picking, BeyondTheLimitAPickDropsTheOldest)
{
    PickerDescription two = plain;
    two.maxPicks = 2;
    picker->Show(two);
    for (const int seat : {1, 4, 7})
        picker->PickSeat(seat);
    EXPECT_EQ(picker->PickedSeats(), (QList{4, 7}));
    // Picking 4 again must not make it the newest. If it did, the pick of 1 would drop 7 and send
    // 4,1.
    picker->PickSeat(4);
    picker->PickSeat(1);
    picker->Press(kConfirm);
    EXPECT_EQ(Actions(), QStringList{u"Save(7,1)"_s});
}
