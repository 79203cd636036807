// What a stranger's messages cost the window of a player who has the chat open: how long the main thread keeps an
// event waiting while they arrive and are drawn, in the real window, 1280x720. Needs a display.

#include "bench/support/Child.h"
#include "bench/support/Regular.h"
#include "bench/support/Report.h"
#include "bench/support/StallMeter.h"
#include "core/Emoji.h"
#include "menu/chat/ChatRoom.h"
#include "menu/shell/UIController.h"
#include "standin/Features.h"
#include "standin/Peer.h"
#include "standin/signin/Accounts.h"
#include "support/FirstRun.h"
#include "support/Journey.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "wire/records/Chat.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

constexpr auto kPatience = 10min;
/// As fast as the stand-in relays them.
constexpr auto kBetweenMessages = 75ms;
constexpr int kInARow = 20;
constexpr int kEmojiInAMessage = 300;

/// A signed-in player with the public room open, and a stranger who writes to it.
class OpenChat
{
public:
    OpenChat()
        : m_clock(QDateTime::currentDateTime(), 1)
    {
        Window().resize(1280, 720);
        Window().show();
        m_player->client.Start();
        RunUntil([this] {
            return m_player->services.player.playerState() == Enums::PlayerState::InLobby &&
                   !m_player->services.sceneLoading.IsActive() && Peer();
        });
        Peer()->User().Level.Level = 5;
        Peer()->Send(u"UpdateUserData"_s, {Peer()->Personal(Peer()->User())});
        RunUntil([this] { return m_player->services.player.u().Level.Level == 5; });
        Hub().Open(MenuScreen::Chat);
        RunUntil([this] { return Hub().Find<ChatRoom>()->IsShown(); });
        RunFor(3s);
    }

    QQuickWindow& Window() const { return m_player->window.Window(); }

    /// Sends `count` messages, `between` apart, and waits until the last is drawn and a second more. Gives the
    /// longest stall, the longest in the thread's own time, and all the window was frozen for.
    QList<double> Receive(const QString& text, int count, std::chrono::milliseconds between)
    {
        const StallMeter meter;
        QTimer sender;
        int sent = 0;
        QObject::connect(&sender, &QTimer::timeout, [&] {
            Say(u"bench-%1"_s.arg(m_said++), text);
            if (++sent == count)
                sender.stop();
        });
        sender.setTimerType(Qt::PreciseTimer);
        sender.start(between);
        const int said = m_said + count;
        RunUntil([&] {
            return m_said == said && Hub().Find<ChatRoom>()->History(Enums::ChatRoomMode::Public).size() > 0 &&
                   Hub().Find<ChatRoom>()->History(Enums::ChatRoomMode::Public).last().MessageId ==
                       u"bench-%1"_s.arg(said - 1);
        });
        RunFor(1s);
        return {meter.longestMs, meter.busiestMs, meter.frozenMs};
    }

private:
    UIController& Hub() const { return *qobject_cast<UIController*>(m_player->client.Scene()); }
    Standin::Peer* Peer() const { return m_server.PeerOf(m_player->services.player.u().Tag); }

    void Say(const QString& id, const QString& text)
    {
        const Classes::ChatPacket packet{.MessageId = id,
                                         .UserName = u"Reza"_s,
                                         .UserTag = u"STRANGER"_s,
                                         .PacketMode = Enums::CPacketMode::Text,
                                         .FilterMessage = text,
                                         .MessageTime = m_clock.Now(),
                                         .AvatarPicture = u"normal_male_1,null"_s,
                                         .CrMode = Enums::ChatRoomMode::Public};
        Peer()->Send(u"LobbyChatMessage"_s, {Peer()->System(u"NewMessage"_s), Peer()->System(packet)});
    }

    void RunFor(std::chrono::milliseconds duration)
    {
        QElapsedTimer since;
        since.start();
        RunUntil([&] { return since.elapsed() >= duration.count(); });
    }

    /// With the game's clock following the real one, and the window drawing as a player's does.
    void RunUntil(const std::function<bool()>& holds)
    {
        QEventLoop loop;
        QTimer stepper;
        QElapsedTimer sinceStep;
        QElapsedTimer sinceStart;
        QObject::connect(&stepper, &QTimer::timeout, [&] {
            m_clock.Advance(Clock::Duration(sinceStep.restart()));
            if (holds())
                loop.quit();
            if (sinceStart.elapsed() > std::chrono::milliseconds(kPatience).count())
                qFatal("The chat is stuck");
        });
        sinceStep.start();
        sinceStart.start();
        stepper.setTimerType(Qt::PreciseTimer);
        stepper.start(5ms);
        loop.exec();
    }

    ManualClock m_clock;
    Regular m_regular{m_clock};
    Standin::Server& m_server = m_regular.server;
    std::optional<JourneyClient>& m_player = m_regular.player;
    int m_said = 0;
};

/// The sheet's emoji, one after another.
QString Emoji300()
{
    QString text;
    for (int index = 0; index < kEmojiInAMessage; ++index)
        text += Emoji::At(index % Emoji::Count());
    return text;
}

/// Drawn from the emoji font without a selector, and outside the sheet.
QString Hearts600()
{
    return QString(600, QChar(0x2764));
}

/// Far longer than any emoji: one character as a reader sees it.
QString Chain200()
{
    return QStringList(200, u"😀"_s).join(QChar(0x200D));
}

QList<double> Measure()
{
    OpenChat chat;
    QList<double> figures = chat.Receive(Emoji300(), 1, kBetweenMessages);
    figures += chat.Receive(Emoji300(), kInARow, kBetweenMessages);
    figures += chat.Receive(Hearts600(), 1, kBetweenMessages);
    figures += chat.Receive(Hearts600(), kInARow, kBetweenMessages);
    figures += chat.Receive(Chain200(), 1, kBetweenMessages);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc > 1) {
        Child::HandBack(Measure());
        return EXIT_SUCCESS;
    }

    const Child::FreshCaches caches;
    Report report;
    const QList<double> figures = Child::Run(QCoreApplication::applicationFilePath(), {u"chat"_s}, 15);
    report.Limit("Longest stall as a message of 300 emoji comes to an open chat", "ms", figures[0], 50);
    Report::Explain("in the thread's own processor time", "ms", figures[1]);
    report.Limit("Longest stall as 20 of them come, 75 ms apart", "ms", figures[3], 50);
    Report::Explain("in the thread's own processor time", "ms", figures[4]);
    Report::Explain("the window frozen past two frames, in all", "ms", figures[5]);
    report.Limit("Longest stall as a message of 600 hearts comes", "ms", figures[6], 50);
    Report::Explain("in the thread's own processor time", "ms", figures[7]);
    report.Limit("Longest stall as 20 of them come, 75 ms apart", "ms", figures[9], 50);
    Report::Explain("the window frozen past two frames, in all", "ms", figures[11]);
    report.Limit("Longest stall as a chain of 200 joined emoji comes", "ms", figures[12], 50);
    Report::Explain("in the thread's own processor time", "ms", figures[13]);
    return report.ExitCode();
}
