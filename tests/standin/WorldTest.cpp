#include "StandinFixture.h"
#include "core/Dates.h"
#include "core/Text.h"
#include "standin/alliances/Alliances.h"
#include "standin/chat/LobbyChat.h"
#include "standin/content/Catalogue.h"
#include "standin/signin/Accounts.h"

using namespace Standin;

namespace {

class StandinWorld : public StandinFixture
{
protected:
    // Member initialisers of this class run after the base constructor, so the features are
    // installed by the time this is looked up.
    Accounts& accounts = server.Get<Accounts>();
};

} // namespace

TEST_F(StandinWorld, TheChatsTalkersArePlayersOfTheirAlliancesEachWithHisOwnLook)
{
    QSet<QString> pictures;
    for (const Classes::ChatPacket& packet : server.Get<LobbyChat>().PublicRoom()) {
        // Notices are passed over, since the checks below need a player's account behind the line.
        if (packet.PacketMode == Enums::CPacketMode::Notice)
            continue;
        const Classes::User* talker = accounts.ByTag(packet.UserTag);
        ASSERT_NE(talker, nullptr) << packet.UserName.toStdString();
        EXPECT_EQ(talker->Uname, packet.UserName);
        EXPECT_EQ(server.Get<Alliances>().Of(*talker).Tag, packet.AllianceTag);
        EXPECT_EQ(packet.AvatarPicture, talker->ProfilePicture);
        EXPECT_EQ(packet.ChatFrame, talker->Frames.ActiveChatFrame);
        pictures.insert(packet.AvatarPicture);
    }
    // The set keeps one of each, so this counts different pictures and not lines of chat.
    EXPECT_EQ(pictures.size(), 3);
}

TEST_F(StandinWorld, TheSeasonedAccountsHistoryAgreesWithHisRecordAndHisLettersWithHisAge)
{
    const Classes::User& veteran = *accounts.ByPhone(Accounts::kVeteranPhone);
    const QList<Classes::PlayHistory>& games = veteran.PlayHistories;
    ASSERT_EQ(games.size(), Accounts::kVeteranHistory);
    const auto count = [&](const auto& holds) { return std::ranges::count_if(games, holds); };
    const qsizetype mafia = count([](const auto& game) { return game.Side == u"مافیا"; });
    const qsizetype won = count([](const auto& game) { return game.Type == Words::GameResult::Win; });
    const Classes::GameStatistics& record = veteran.GameStatistics;
    // In the proportions of his record, give or take a game.
    EXPECT_NEAR(double(mafia) / games.size(), double(record.TotalPlayInMafia) / record.TotalPlay, 0.06);
    // The record keeps wins by side, so the two are added before they are compared with the wins
    // in the history.
    EXPECT_NEAR(double(won) / games.size(), double(record.WinInMafia + record.WinInCity) / record.TotalPlay, 0.06);
    const QDateTime made = accounts.MadeAt(veteran);
    QSet<qint64> lengths;
    QSet<QString> roles;
    for (qsizetype game = 0; game < games.size(); ++game) {
        const QDateTime end = Dates::Parse(games[game].GameEndTime);
        lengths.insert(Dates::Parse(games[game].GameStartTime).secsTo(end));
        roles.insert(games[game].Role);
        EXPECT_GT(end, made);
        EXPECT_LT(end, clock.Now());
        // The first game has none before it. The others must end strictly later than their
        // predecessor, so two games with the same end fail.
        if (game > 0) {
            EXPECT_GT(end, Dates::Parse(games[game - 1].GameEndTime)) << "the newest last";
        }
    }
    // Each card tells its own game: how long it lasted and in which role.
    EXPECT_GT(lengths.size(), games.size() / 2);
    EXPECT_GT(roles.size(), 4);
}

TEST_F(StandinWorld, NoLetterIsOlderThanTheAccountItCameTo)
{
    const Classes::User& newcomer = visitor.Register();
    const QDateTime made = accounts.MadeAt(newcomer);
    // The account is made at the present moment, so a letter dated even one second earlier fails
    // below.
    ASSERT_EQ(made, clock.Now());
    ASSERT_FALSE(newcomer.Letters.isEmpty());
    for (const Classes::Letters& letter : newcomer.Letters)
        EXPECT_GE(Dates::Parse(letter.SubmitDate), made) << letter.Title.toStdString();
    EXPECT_EQ(newcomer.Letters.first().Title, u"به ووسکهولد خوش آمدی!"_s);
}

TEST_F(StandinWorld, TheReleaseNotesPromiseTheChampionsThatAPlayerFinds)
{
    const Catalogue& catalogue = server.Get<Catalogue>();
    for (const auto& [gender, word] : {std::pair{u"Male"_s, u"مرد"_s}, {u"Female"_s, u"زن"_s}}) {
        const auto each = std::ranges::count(catalogue.champions, gender, &Classes::Champions::Gender);
        // The phrase is built from the catalogue's own count, so adding a champion fails this test
        // until the first entry of the version changes tells the new number.
        const QString told = Utility::PosNumberConverter(int(each)) + u" قهرمان "_s + word;
        EXPECT_THAT(catalogue.settings.VersionChanges.first().ChangedItems.join(u'|').toStdString(),
                    testing::HasSubstr(told.toStdString()));
    }
}
