#include "core/Preferences.h"
#include "menu/startup/LobbyBridgePanel.h"
#include "session/PlayerInfo.h"
#include "session/SavedLogin.h"
#include "standin/signin/Accounts.h"
#include "standin/signin/OneTimeCodes.h"
#include "support/FakeStorage.h"
#include "support/GameFixture.h"
#include "support/Scenarios.h"
#include "support/SecretWatch.h"
#include "table/TableContext.h"
#include "ui/feedback/ErrorPanel.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "wire/CPrefs.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Phase = Standin::GameState;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

auto FilterLog(const QString& rules)
{
    QLoggingCategory::setFilterRules(rules);
    return qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
}

class CutConnection : public GameFixture, public testing::WithParamInterface<Enums::GameScenarioEnum>
{
protected:
    /// Cuts the line, and takes the player back by the error page's button.
    void CutAndReconnect(Guest& guest, const QString& gameId)
    {
        guest.hub.Cut();
        MemoryHub::Settle();
        ASSERT_TRUE(guest.services.errorPanel.IsActive());
        EXPECT_FALSE(guest.voice.IsMicOpen());
        // The flows of the table run on behind the page; none of them may bring the voice back.
        Play(3s);
        EXPECT_FALSE(guest.voice.channel);

        guest.services.errorPanel.ReConnect();
        PlayUntil(u"the way back"_s,
                  [&] { return guest.IsInMenu() || (guest.IsAtTable() && !guest.services.sceneLoading.IsActive()); });
        EXPECT_FALSE(guest.services.errorPanel.IsActive());
        const Standin::Game* game = games.Find(gameId);
        if (!game)
            return;

        ASSERT_TRUE(guest.IsAtTable());
        EXPECT_EQ(guest.voice.channel, gameId);
        const Standin::Player& self = *WithTag(game->players, guest.Tag());
        EXPECT_EQ(guest.Table().seating.AllPlayers().size(), game->players.size());
        EXPECT_EQ(guest.Table().seating.Find(self.Tag)->PlayerData().Role, self.Role);
    }
};

/// Runs `write` in a process that is killed as soon as it takes any file beyond `bytes`. False if it got through.
bool IsKilledAt(rlim_t bytes, const std::function<void()>& write)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        write();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QByteArray keptLog;

} // namespace

TEST_P(CutConnection, InEachPhaseThePlayerIsToldSilencedAndSeatedAgain)
{
    const auto quiet = FilterLog(u"vuskhold.connection.warning=false"_s);
    order.scenario = GetParam();
    QSet<Phase> wanted{Phase::DivisionOfRoles, Phase::Talking, Phase::FirstVoting, Phase::Defence, Phase::LastCard,
                       Phase::Night,           Phase::Morning, Phase::Chaos,       Phase::EndGame};
    if (GetParam() != Enums::GameScenarioEnum::MaskOfTruth)
        wanted += {Phase::IntroductionNight, Phase::SecondVotingInDay};
    if (GetParam() == Enums::GameScenarioEnum::Classic)
        wanted += Phase::HalfDaySleep;
    // Ranger deals no last cards.
    if (GetParam() == Enums::GameScenarioEnum::Ranger)
        wanted.remove(Phase::LastCard);
    bool wasCutWhileSpeaking = false;

    for (quint32 seed = 1; seed <= 60 && !HasFailure() && !(wanted.isEmpty() && wasCutWhileSpeaking); ++seed) {
        Guest& guest = Enter(QString::number(seed));
        const QPointer<Standin::Game> game = &Start({&guest}, u"GodFather"_s, seed);
        const QString id = game->id;
        const auto isDue = [&] {
            return wanted.contains(game->state) || (!wasCutWhileSpeaking && guest.voice.IsMicOpen());
        };
        while (!HasFailure()) {
            PlayUntil(u"the next phase"_s, [&] { return !game || isDue(); });
            if (!game || !guest.IsAtTable())
                break;
            const Phase phase = game->state;
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", phase " << int(phase));
            Play(500ms);
            wanted.remove(phase);
            wasCutWhileSpeaking |= guest.voice.IsMicOpen();
            CutAndReconnect(guest, id);
        }
        SwitchOff(QString::number(seed));
    }
    EXPECT_THAT(wanted, IsEmpty());
    EXPECT_TRUE(wasCutWhileSpeaking);
}

TEST_P(CutConnection, WhileTheTableLoads)
{
    const auto quiet = FilterLog(u"vuskhold.connection.warning=false"_s);
    order.scenario = GetParam();
    for (const Clock::Duration delay : {0ms, 500ms, 1000ms, 1500ms}) {
        SCOPED_TRACE(delay.count());
        Guest& guest = Enter(QString::number(delay.count()));
        order.players = {guest.Tag()};
        const QString id = games.Start(order);
        Play(delay);
        CutAndReconnect(guest, id);
    }
}

TEST_P(CutConnection, BehindAPopupTheMicrophoneDoesNotWaitForTheErrorPage)
{
    const auto quiet = FilterLog(u"vuskhold.connection.warning=false"_s);
    order.scenario = GetParam();
    Guest& guest = Enter();
    guest.pilot.isActive = false;
    Start({&guest});
    PlayUntil(u"the floor"_s, [&] { return guest.voice.IsMicOpen(); });

    guest.services.errorPopup.SetUpErrorPopup(u"Title"_s, u"Details"_s);
    guest.hub.Cut();
    MemoryHub::Settle();
    EXPECT_FALSE(guest.voice.IsMicOpen());
}

INSTANTIATE_TEST_SUITE_P(Each, CutConnection, testing::ValuesIn(PlayableScenarios()), ScenarioName);

TEST(KilledProcess, LeavesTheEarlierLoginWhereverItsWriteStops)
{
    const QTemporaryDir folder;
    const auto save = [&](const QString& password) {
        CPrefs store(Settings::ForDataDir(folder.path()));
        SavedLogin::Write(store, u"09120000001"_s, password);
    };
    const auto saved = [&] {
        const Classes::LoginDataClass login = SavedLogin::Read(CPrefs(Settings::ForDataDir(folder.path())));
        return QStringList{login.Phone, login.Password};
    };
    save(u"earlier"_s);

    const QString later(40, u'l');
    rlim_t bytes = 0;
    for (; IsKilledAt(bytes, [&] { save(later); }); bytes += 5)
        ASSERT_THAT(saved(), ElementsAre(u"09120000001"_s, u"earlier"_s)) << "killed at byte " << bytes;
    EXPECT_GT(bytes, later.size());
    EXPECT_THAT(saved(), ElementsAre(u"09120000001"_s, later));
}

TEST(KilledProcess, LeavesOnlyWholeFilesInTheCache)
{
    const QByteArray small(1000, 's');
    const QByteArray large(100'000, 'l');
    const QStringList addresses{u"Kept"_s, u"Small"_s, u"Large"_s};
    const auto content = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // In the catalogue, in the first file, and one byte before the end of the last.
    for (const rlim_t bytes : {100, 700, 99'999}) {
        SCOPED_TRACE(bytes);
        FakeStorage storage;
        ASSERT_TRUE(storage.Install(u"Kept"_s, "kept"));
        storage.Publish(u"Small"_s, u"small.bin"_s, small);
        storage.Publish(u"Large"_s, u"large.bin"_s, large);
        const auto fetch = [&](BundleStore& store) {
            return Awaited(store.UpdateCatalog()) && Awaited(store.Download(addresses));
        };
        ASSERT_TRUE(IsKilledAt(bytes, [&] { fetch(storage.store); }));

        BundleStore nextRun(storage, storage.folder.path());
        EXPECT_EQ(content(nextRun.File(u"Kept"_s)), "kept");
        EXPECT_EQ(nextRun.File(u"Large"_s), QString());

        nextRun.SetStorageAddress(FakeStorage::kAddress);
        ASSERT_TRUE(fetch(nextRun));
        EXPECT_EQ(content(nextRun.File(u"Small"_s)), small);
        EXPECT_EQ(content(nextRun.File(u"Large"_s)), large);
        EXPECT_EQ(QDir(storage.folder.path()).entryList(QDir::Files).size(), 5)
            << "three files, the catalogue and their proofs";
    }
}

using Secrets = GameFixture;

TEST_F(Secrets, AreInNeitherTheLogNorTheDataFolderAfterASignInAndAWholeGame)
{
    const auto loud = FilterLog(u"vuskhold.*=true"_s);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { keptLog += text.toUtf8(); });
    const SecretWatch secrets(server);

    Guest& guest = SwitchOn(u"new phone"_s);
    Play(10s);
    auto& startup = dynamic_cast<LobbyBridgePanel&>(*guest.client.Scene());
    const QString phone = Standin::Accounts::kVeteranPhone;
    startup.OpenLogin();
    Play(2s);
    startup.Login().SubmitRoles();
    Play(2s);
    startup.Login().SetPhone(phone);
    startup.Login().SubmitPhone();
    Play(2s);
    const QString code = server.Get<Standin::OneTimeCodes>().Latest(phone);
    startup.Login().SetCode(code);
    startup.Login().SubmitCode();
    PlayUntil(u"the menu"_s, [&] { return guest.IsInMenu(); });

    Start({&guest});
    PlayUntil(guest, u"GoingNight"_s);
    guest.hub.Cut();
    Play(1s);
    guest.services.errorPanel.ReConnect();
    PlayUntil(guest, u"GameFinishRewards"_s);
    Play(30s);
    QCoreApplication::processEvents(); // The preferences are written when the event loop is idle.

    const QString password = SavedLogin::Read(guest.services.store).Password;
    ASSERT_THAT(secrets.FoundIn(password.toUtf8()), ElementsAre(u"password"_s));
    EXPECT_THAT(secrets.Kinds(), testing::IsSupersetOf({u"personal keys"_s, u"system keys"_s, u"game keys"_s}));
    const FakePlatform& platform = guest.platform;
    const QByteArray told = keptLog + (platform.events + platform.crashLines + platform.exceptions).join(u' ').toUtf8();
    EXPECT_TRUE(told.contains("ResultCheckServer"));
    EXPECT_THAT(secrets.FoundIn(told), IsEmpty());
    EXPECT_FALSE(told.contains(code.toUtf8()));
    EXPECT_THAT(secrets.FoundUnder(guest.dataDir.path()), IsEmpty());
}
