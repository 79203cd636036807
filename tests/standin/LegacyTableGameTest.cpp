#include "standin/game/Game.h"
#include "support/GameFixture.h"
#include "table/TableContext.h"

using Standin::Game;

namespace {

/// A Classic game that the stand-in tells a client at the all-in-one table.
class LegacyTableGame : public GameFixture, public testing::WithParamInterface<QString>
{
};

TEST_P(LegacyTableGame, IsPlayedToTheRewardsInTheTablesOwnEvents)
{
    games.speaksLegacyTable = true;
    Guest& guest = Enter();
    guest.settings.legacyTable = true;
    Game& game = Start({&guest}, GetParam());

    PlayUntil(u"the verdict"_s, [&] { return game.state == Standin::GameState::EndGame; });
    EXPECT_EQ(guest.Table().profile.ActionMethod(), u"VAZEvava"_s);
    PlayUntil(guest, u"GameFinishRewards"_s);
    PlayUntil(u"the table to close"_s, [&] { return games.Running().isEmpty(); });

    for (const char* event : {"InitAllPlayers", "TalkingTurn", "FirstVotingFor", "GoingNight", "WakeUpGodFather",
                              "WakeUpDetective", "ANE.Deads", "EndGameAndShowRoles"})
        EXPECT_TRUE(guest.Saw(QString::fromLatin1(event))) << event;
    for (const char* event : {"NightPhase", "DetectiveTurn", "AnnounceDeads", "AnnouncementPlayerVoted"})
        EXPECT_FALSE(guest.Saw(QString::fromLatin1(event))) << event << " is Classic's word";
    EXPECT_FALSE(guest.voice.IsMicOpen());
}

INSTANTIATE_TEST_SUITE_P(Roles, LegacyTableGame,
                         testing::Values(u"GodFather"_s, u"Detective"_s, u"CitizenDoctor"_s, u"SimpleCitizen"_s));

} // namespace
