// Whole games in the real window, over sockets against the stand-in: what they leave in memory, and how long the main
// thread is ever held up. Needs a display.

#include "bench/support/Child.h"
#include "bench/support/FrameCost.h"
#include "bench/support/Regular.h"
#include "bench/support/Report.h"
#include "bench/support/StallMeter.h"
#include "core/Preferences.h"
#include "standin/Features.h"
#include "standin/game/Games.h"
#include "standin/signin/Accounts.h"
#include "support/FirstRun.h"
#include "support/Journey.h"
#include "support/Pilot.h"
#include "table/GameMapsCtr.h"
#include "table/TableContext.h"
#include "table/panels/end/EndGamePanel.h"
#include "ui/Shell.h"
#include "ui/feedback/PanelSceneLoading.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <QMutex>

#include <ctime>
#include <malloc.h>
#include <map>
#include <unordered_set>

// Qt's hooks for object inspectors; not in its public headers.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

/// The processor time of all the process's threads.
double ProcessMs()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// `GAMEBENCH_GAMES` plays fewer or more games, for a look at where the memory goes; at least two.
int Games()
{
    static const int games = std::max(2, qEnvironmentVariableIntValue("GAMEBENCH_GAMES") ?: 50);
    return games;
}
/// The resident memory after this game is measured against that after the second.
constexpr int kEvening = 20;
/// The heap in use after the last game is measured against that after this one, once the caches are warm.
constexpr int kWarm = 5;
constexpr auto kLongestStep = 500ms;
constexpr auto kPatience = 3h;
constexpr auto kRest = 60s;
/// Real time for the menu to stop drawing after a game.
constexpr auto kLongestQuietWait = 20s;

/// A player who signs in and plays one game after another. The stand-in shares the main thread, and counts against it.
class Evening
{
public:
    /// The game's time runs at most `pace` times as fast as the real one.
    explicit Evening(double pace)
        : m_clock(QDateTime::currentDateTime(), pace)
    {
        Window().show();
        m_player->client.Start();
        PlayUntil([this] { return IsIn(Enums::PlayerState::InLobby); });
    }

    QQuickWindow& Window() const { return m_player->window.Window(); }

    /// Waits for the screen to come to rest once, so that what it does on arrival is not counted, then moves the
    /// pointer once over it and leaves it alone for `duration` of real time. Gives the processor time that the process
    /// spent meanwhile, in per cent of one core, and the frames drawn. The game's clock keeps up in coarse steps, which
    /// cost next to nothing themselves.
    QList<double> Rest(std::chrono::milliseconds duration)
    {
        PlayUntil([this] { return m_player->client.GetShell()->ambience.IsStill(); });
        QTest::mouseMove(&Window(), QPoint(Window().width() / 2, Window().height() / 3));
        int frames = 0;
        const QMetaObject::Connection counter =
            QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        QEventLoop loop;
        QTimer stepper;
        QElapsedTimer sinceStep;
        QObject::connect(&stepper, &QTimer::timeout, [&] { m_clock.Advance(Clock::Duration(sinceStep.restart())); });
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        const double started = ProcessMs();
        sinceStep.start();
        stepper.start(100ms);
        loop.exec();
        QObject::disconnect(counter);
        return {100 * (ProcessMs() - started) / double(duration.count()), double(frames)};
    }

    /// From the menu to the table, up to the moment at which the loading cover has gone.
    void SitDown(quint32 seed, const QString& role = {})
    {
        auto& games = m_server.Get<Standin::Games>();
        games.seed = seed;
        games.humanRole = role;
        games.pace = 2;
        games.Start({.players = {m_player->services.player.u().Tag}});
        PlayUntil([this] { return IsIn(Enums::PlayerState::InGame); });
    }

    /// Up to the last piece of the end screen.
    void PlayToTheEnd()
    {
        TableContext& table = qobject_cast<GameMapsCtr*>(m_player->client.Scene())->Table();
        m_endScreen = table.panels.Find<EndGamePanel>(u"endGame"_s);
        PlayUntil([&] {
            m_pilot.Act(table);
            return m_endScreen->CurrentStage() == EndGamePanel::Stage::Back;
        });
    }

    void ReturnToMenu()
    {
        m_endScreen->BackToMenu();
        PlayUntil([this] { return IsIn(Enums::PlayerState::InLobby); });
        // As a player would, closes what the game left open (the level-up, the champion it unlocked, the rating)
        // once it has shown, and lets what that flies settle. Nobody starts the next game within the second, and the
        // menu is then left alone until it rests, with nothing in flight and nothing drawn; what opened meanwhile is
        // closed in its turn.
        Shell& shell = *m_player->client.GetShell();
        for (bool closed = true; closed;) {
            do {
                const Clock::Duration rewardsFlown = m_clock.Elapsed() + 20s;
                PlayUntil([&] { return m_clock.Elapsed() >= rewardsFlown; });
            } while (CloseAll(shell));
            WaitReal(1s);
            PlayUntil([&shell] { return shell.ambience.IsStill() && shell.layers.Floating()->Screens().isEmpty(); });
            WaitForQuiet();
            closed = CloseAll(shell) || !shell.layers.Floating()->Screens().isEmpty();
        }
    }

private:
    /// Says whether anything was open.
    bool CloseAll(Shell& shell)
    {
        const bool any = !shell.layers.OpenLayers().isEmpty();
        PlayUntil([&] {
            if (shell.layers.OpenLayers().isEmpty())
                return true;
            // A player's touch, which also keeps the screen awake.
            shell.ambience.Stir();
            shell.Back();
            return false;
        });
        return any;
    }

    static void WaitReal(std::chrono::milliseconds duration)
    {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// Until the window has drawn nothing for a second, so that what a view was still making or uploading is not
    /// counted as left behind, and the client has tidied up after it.
    void WaitForQuiet()
    {
        QEventLoop loop;
        QTimer quiet;
        quiet.setSingleShot(true);
        QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
        const QMetaObject::Connection drawn =
            QObject::connect(&Window(), &QQuickWindow::frameSwapped, &quiet, qOverload<>(&QTimer::start));
        QTimer::singleShot(kLongestQuietWait, &loop, [] { qFatal("The menu never came to rest"); });
        quiet.start(1s);
        loop.exec();
        QObject::disconnect(drawn);
    }

    bool IsIn(Enums::PlayerState state) const
    {
        return m_player->services.player.playerState() == state && !m_player->services.sceneLoading.IsActive();
    }

    void PlayUntil(const std::function<bool()>& holds)
    {
        const Clock::Duration limit = m_clock.Elapsed() + kPatience;
        QEventLoop loop;
        QTimer stepper;
        QElapsedTimer sinceStep;
        QObject::connect(&stepper, &QTimer::timeout, [&] {
            const Clock::Duration due(qRound64(double(sinceStep.nsecsElapsed()) / 1e6 * m_clock.Pace()));
            sinceStep.start();
            m_clock.Advance(std::min(due, kLongestStep));
            if (holds())
                loop.quit();
            if (m_clock.Elapsed() > limit)
                qFatal("The game is stuck");
        });
        sinceStep.start();
        stepper.setTimerType(Qt::PreciseTimer);
        stepper.start(m_clock.Pace() > 100 ? 0ms : 2ms);
        loop.exec();
    }

    ManualClock m_clock;
    Regular m_regular{m_clock};
    Standin::Server& m_server = m_regular.server;
    std::optional<JourneyClient>& m_player = m_regular.player;
    Pilot m_pilot;
    EndGamePanel* m_endScreen = nullptr;
};

/// Lets a window draw only now and then: twenty games would otherwise take half an hour of software rendering.
class FrameRation : public QObject
{
public:
    explicit FrameRation(QQuickWindow& window)
    {
        window.installEventFilter(this);
        connect(&m_timer, &QTimer::timeout, this, [this, &window] {
            m_mayDraw = true;
            window.requestUpdate();
        });
        m_timer.start(100ms);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (m_mayDraw)
            QTimer::singleShot(0, &m_timer, qOverload<>(&QTimer::start)); // Counted from the end of this frame.
        return !std::exchange(m_mayDraw, false);
    }

    QTimer m_timer;
    bool m_mayDraw = true;
};

/// With `GAMEBENCH_CENSUS` set, counts the live QObjects by class, and writes after each game the classes that have
/// grown since the game before. What a game leaves behind shows as a class whose count keeps rising.
class Census
{
public:
    Census()
    {
        if (!qEnvironmentVariableIsSet("GAMEBENCH_CENSUS"))
            return;
        s_live = new Live;
        s_added = reinterpret_cast<Hook>(qtHookData[kAddQObject]);
        s_removed = reinterpret_cast<Hook>(qtHookData[kRemoveQObject]);
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    }

    void Write(int game)
    {
        if (!s_live)
            return;
        std::map<QByteArray, int> counts;
        {
            const QMutexLocker lock(&s_live->mutex);
            for (QObject* object : s_live->objects)
                ++counts[object->metaObject()->className()];
        }
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr,
                     "census after game %d: %d objects; heap %.1f MB in the arenas, %.1f MB in %zu own mappings\n",
                     game, int(s_live->objects.size()), double(heap.uordblks) / 1024 / 1024,
                     double(heap.hblkhd) / 1024 / 1024, heap.hblks);
        for (const auto& [name, count] : counts) {
            const int before = m_counts[name];
            if (count > before)
                std::fprintf(stderr, "  %6d %+5d %s\n", count, count - before, name.constData());
        }
        m_counts = std::move(counts);
    }

private:
    using Hook = void (*)(QObject*);
    static constexpr int kAddQObject = 3;
    static constexpr int kRemoveQObject = 4;

    struct Live
    {
        QMutex mutex;
        std::unordered_set<QObject*> objects;
    };

    static void Added(QObject* object)
    {
        {
            const QMutexLocker lock(&s_live->mutex);
            s_live->objects.insert(object);
        }
        if (s_added)
            s_added(object);
    }

    static void Removed(QObject* object)
    {
        {
            const QMutexLocker lock(&s_live->mutex);
            s_live->objects.erase(object);
        }
        if (s_removed)
            s_removed(object);
    }

    // The hooks are plain functions, and objects die after main() returns: this outlives both.
    static inline Live* s_live = nullptr;
    static inline Hook s_added = nullptr;
    static inline Hook s_removed = nullptr;
    std::map<QByteArray, int> m_counts;
};

double HeapMegabytes()
{
    return double(mallinfo2().uordblks) / 1024 / 1024;
}

/// Different games one after another, as fast as they will go: the resident memory after each, then the heap in use.
QList<double> MeasureMemory()
{
    Census census;
    Evening evening(10'000);
    QList<double> resident;
    QList<double> heap;
    for (int game = 1; game <= Games(); ++game) {
        std::optional<FrameRation> ration(evening.Window());
        evening.SitDown(quint32(game));
        evening.PlayToTheEnd();
        ration.reset();
        evening.Window().requestUpdate();
        evening.ReturnToMenu();
        resident.append(MemoryMegabytes("VmRSS"));
        heap.append(HeapMegabytes());
        census.Write(game);
    }
    return resident + heap;
}

/// The first game of a process, in which every panel is new. Being sped up, it has more to do between two frames.
QList<double> MeasureStalls()
{
    Evening evening(25);
    evening.SitDown(1, u"GodFather"_s);
    const StallMeter meter;
    evening.PlayToTheEnd();
    return {meter.longestMs, meter.busiestMs};
}

/// The home screen, signed in and left alone for a minute.
QList<double> MeasureRest()
{
    Evening evening(1);
    return evening.Rest(kRest);
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc > 1) {
        const QLatin1StringView mode(argv[1]);
        Child::HandBack(mode == "memory"_L1 ? MeasureMemory() : mode == "rest"_L1 ? MeasureRest() : MeasureStalls());
        return EXIT_SUCCESS;
    }

    const Child::FreshCaches caches;
    const QString self = QCoreApplication::applicationFilePath();
    Report report;

    const int games = Games();
    const QList<double> memory = Child::Run(self, {u"memory"_s}, 2 * games);
    const int evening = std::min(kEvening, games);
    const QByteArray title = "Memory after " + QByteArray::number(evening) + " games, against after the second";
    report.Compare(title.constData(), "MB", memory[evening - 1], memory[1], 1.05);
    // What the allocator hands out, apart from the driver's own mappings and the heap's holes.
    const QList<double> heap = memory.mid(games);
    const int warm = std::min(kWarm, games);
    const QByteArray heapTitle =
        "Heap in use after " + QByteArray::number(games) + " games, against after " + QByteArray::number(warm);
    report.Compare(heapTitle.constData(), "MB", heap.last(), heap[warm - 1], 1.05);
    Report::Explain("the least after any game from then on", "MB", std::ranges::min(heap.mid(warm - 1)));
    Report::Explain("the most", "MB", std::ranges::max(heap.mid(warm - 1)));

    const QList<double> rest = Child::Run(self, {u"rest"_s}, 2);
    report.Limit("The home screen left alone for a minute, of a core", "%", rest[0], 10);
    Report::Explain("frames drawn meanwhile", "", rest[1]);

    const QList<double> stalls = Child::Run(self, {u"stalls"_s}, 2);
    report.Limit("Longest main-thread stall in a game", "ms", stalls[0], 50);
    Report::Explain("in the thread's own processor time", "ms", stalls[1]);
    return report.ExitCode();
}
