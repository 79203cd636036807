#include "core/Literals.h"
#include "menu/chat/SpamGate.h"
#include "support/MenuFixture.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"

namespace {

class ChatTest : public MenuFixture
{
protected:
    Classes::UserChatState Stored() const
    {
        return Utility::DeserializeObject<Classes::UserChatState>(services.store.Get(SpamGate::kStoreKey), true);
    }
};

TEST_F(ChatTest, MutesGrowWithEachRefusalUpToFiveMinutes)
{
    QList<int> mutes;
    for (int count = 1; count <= 12; ++count)
        mutes.append(SpamGate::MuteFor(count));
    EXPECT_EQ(mutes, (QList<int>{7, 11, 16, 25, 37, 56, 85, 128, 192, 288, 300, 300}));
}

TEST_F(ChatTest, TheGateRefusesSendsTooCloseTogetherAndForgivesAfterTwentyMinutes)
{
    SpamGate gate(clock, services.store);
    EXPECT_TRUE(gate.Check()) << "the first message ever";
    gate.Sent();
    clock.Advance(4900ms);
    EXPECT_FALSE(gate.Check());
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(gate.MuteLeft(), 7s);
    EXPECT_EQ(Stored().SpamCount, 1) << "a mute is stored at once";
    clock.Advance(7s);
    EXPECT_TRUE(gate.IsOpen());

    // Counted from the last message sent, not from the refusal.
    EXPECT_TRUE(gate.Check());
    gate.Sent();
    clock.Advance(1s);
    EXPECT_FALSE(gate.Check());
    EXPECT_EQ(gate.MuteLeft(), 11s);

    clock.Advance(20min);
    EXPECT_TRUE(gate.Check());
    EXPECT_EQ(gate.State().SpamCount, 0);
    EXPECT_EQ(Stored().SpamCount, 0) << "the reset is stored";
    EXPECT_TRUE(Stored().EndMuteTime.isEmpty());
}

TEST_F(ChatTest, AMuteResumesOnReopeningAndABanClosesTheGateOnItsOwn)
{
    {
        SpamGate gate(clock, services.store);
        gate.Sent();
        clock.Advance(1s);
        EXPECT_FALSE(gate.Check());
    }
    clock.Advance(3s);
    SpamGate reopened(clock, services.store);
    reopened.Restore();
    EXPECT_EQ(reopened.MuteLeft(), 4s);
    clock.Advance(4s);
    EXPECT_TRUE(reopened.IsOpen());

    reopened.SetBanned(true);
    EXPECT_FALSE(reopened.IsOpen());
    clock.Advance(30s);
    EXPECT_TRUE(reopened.Check()) << "the spacing rule is apart from the ban";
    EXPECT_FALSE(reopened.IsOpen()) << "the end of a mute does not lift a ban";
}

TEST_F(ChatTest, ReopeningKeepsTheNewerLastMessage)
{
    SpamGate gate(clock, services.store);
    gate.Sent();
    clock.Advance(1s);
    EXPECT_FALSE(gate.Check());
    clock.Advance(10s);
    EXPECT_TRUE(gate.Check());
    gate.Sent(); // Not stored: only mutes and resets are.
    clock.Advance(2s);
    gate.Restore();
    EXPECT_FALSE(gate.Check()) << "measured from the message sent 2 s ago, not the stored one";
}

} // namespace
