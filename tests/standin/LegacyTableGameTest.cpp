#include "standin/game/Game.h"
#include "support/GameFixture.h"
#include "table/TableContext.h"
#include "table/panels/cards/DealtCard.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/panels/end/EndGamePanel.h"
#include "wire/Json.h"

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

    // The profile is looked at while the game stands at EndGame, before the rewards arrive and the
    // table closes.
    PlayUntil(u"the verdict"_s, [&] { return game.state == Standin::GameState::EndGame; });
    EXPECT_EQ(guest.Table().profile.ActionMethod(), u"VAZEvava"_s);
    PlayUntil(guest, u"GameFinishRewards"_s);
    PlayUntil(u"the table to close"_s, [&] { return games.Running().isEmpty(); });

    for (const char* event : {"InitAllPlayers", "TalkingTurn", "FirstVotingFor", "GoingNight", "WakeUpGodFather",
                              "WakeUpDetective", "ANE.Deads", "EndGameAndShowRoles"})
        EXPECT_TRUE(guest.Saw(QString::fromLatin1(event))) << event;
    // The list above shows that the table got its own words; this one shows that Classic's were
    // not sent beside them.
    for (const char* event : {"NightPhase", "DetectiveTurn", "AnnounceDeads", "AnnouncementPlayerVoted"})
        EXPECT_FALSE(guest.Saw(QString::fromLatin1(event))) << event << " is Classic's word";
    EXPECT_FALSE(guest.voice.IsMicOpen());
}

using LegacyTableVote = GameFixture;

TEST_F(LegacyTableVote, TappedAtTheLastMomentOfTheTablesBarIsCounted)
{
    games.speaksLegacyTable = true;
    Guest& guest = Enter();
    guest.settings.legacyTable = true;
    // With the pilot off, the guest's vote comes from the test's tap and from nothing else.
    guest.pilot.isActive = false;
    Start({&guest}, u"SimpleCitizen"_s);
    const auto voteOffered = [&] {
        // IsAtTable comes first so that Table is not used before the guest has one.
        return guest.IsAtTable() && guest.Table().workerButtons[ButtonName::kVote].IsUsable();
    };
    PlayUntil(u"a vote offered"_s, voteOffered);

    // The bar is ten seconds long, and the vote leaves half a second after the tap.
    Play(9600ms);
    // The tap comes 9.6 seconds after the offer, so with the half second of delay the vote leaves
    // at about 10.1, just after the bar has run out. It must still count.
    ASSERT_TRUE(voteOffered()) << "the candidate's time ended before the table's bar";
    guest.Table().workerButtons[ButtonName::kVote].Press();
    // Votes already raised are counted here and dropped by mid(hands), so the search for the
    // guest's tag covers what came after the tap.
    const qsizetype hands = guest.Events(u"FirstVotingPlayerVoted"_s).size();
    PlayUntil(guest, u"CountingFirstVote"_s);
    const QList<QStringList> raised = guest.Events(u"FirstVotingPlayerVoted"_s).mid(hands);
    EXPECT_TRUE(std::ranges::any_of(raised, [&](const QStringList& items) { return items.value(1) == guest.Tag(); }));
}

TEST_F(LegacyTableVote, OneVotedOutDrawsACardThatTurnsUpWithItsName)
{
    games.speaksLegacyTable = true;
    Guest& guest = Enter();
    guest.settings.legacyTable = true;
    Game& game = Start({&guest}, u"SimpleCitizen"_s);
    // Copied out before fill overwrites the deck, and kept for the comparisons below. Insomnia
    // must be in the deck after Start. With identical cards, whichever one is drawn gives the same
    // result.
    const Classes::LastCards insomnia = *std::ranges::find(game.deck, u"Insomnia"_s, &Classes::LastCards::NameEn);
    game.deck.fill(insomnia);
    PlayUntil(u"the vote"_s, [&] { return game.state == Standin::GameState::FirstVoting; });
    // Makes the guest the one suspect, to steer the vote towards him.
    for (Standin::Player* player : game.players)
        player->suspicion = player->Tag == guest.Tag() ? 1 : 0;

    const QStringList chosen = PlayUntil(guest, u"PlayerSelectedLastCard"_s);
    // Item 1 is the tag of the one who drew, item 3 the card as JSON.
    ASSERT_EQ(chosen.value(1), guest.Tag());
    const auto card = Json::Read<Classes::LastCards>(chosen.value(3));
    EXPECT_EQ(card.NameEn, insomnia.NameEn);
    EXPECT_EQ(card.NameFa, insomnia.NameFa);
    const LastCardPanel& table = LastCardPanel::Of(guest.Table());
    PlayUntil(u"the card to turn up"_s, [&] {
        return std::ranges::any_of(table.AllCards(), [](const DealtCard* dealt) { return !dealt->Face().isEmpty(); });
    });
    EXPECT_TRUE(std::ranges::any_of(table.AllCards(),
                                    [&](const DealtCard* dealt) { return dealt->Face() == insomnia.NameEn; }));
}

TEST_F(LegacyTableVote, OneWhoLeavesOnceDeadEndsOnHisLoneResultWithTheTableGrey)
{
    games.speaksLegacyTable = true;
    Guest& guest = Enter();
    guest.settings.legacyTable = true;
    Game& game = Start({&guest}, u"SimpleCitizen"_s);
    game.deck.fill(*std::ranges::find(game.deck, u"Insomnia"_s, &Classes::LastCards::NameEn));
    PlayUntil(u"the vote"_s, [&] { return game.state == Standin::GameState::FirstVoting; });
    for (Standin::Player* player : game.players)
        player->suspicion = player->Tag == guest.Tag() ? 1 : 0;

    // The pilot plays up to the vote and is stopped here, so that leaving from the popup is the
    // test's own step.
    guest.pilot.isActive = false;
    PlayUntil(u"the dead popup"_s, [&] { return guest.IsAtTable() && guest.Table().deathView.IsPopupShown(); });
    guest.Table().deathView.ExitGameLikeLoser();
    PlayUntil(guest, u"SoloRewardAndFinish"_s);
    Play(3s);
    const auto* end = guest.Table().panels.Find<EndGamePanel>(u"endGame"_s);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsOpen() && end->IsLeaver());
    EXPECT_TRUE(guest.Table().deathView.IsGrey());
    // The server has let the player go, although his client still shows the greyed table with the
    // result on it.
    EXPECT_FALSE(games.IsAtTable(guest.Tag()));
}

INSTANTIATE_TEST_SUITE_P(Roles, LegacyTableGame,
                         testing::Values(u"GodFather"_s, u"Detective"_s, u"CitizenDoctor"_s, u"SimpleCitizen"_s));

} // namespace
