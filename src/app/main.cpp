/*
 * Settings are read first, then the Qt application is created, and Play opens a window, builds the
 * services and runs the event loop. An exception from any of these steps ends in main's handler,
 * which prints it and returns a failure code.
 */
#include "app/Client.h"
#include "app/MainWindow.h"
#include "audio/SpeakerOutput.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "net/HttpClient.h"
#include "net/HubClient.h"
#include "platform/CloudServicesManager.h"
#include "platform/CrashHandler.h"
#include "platform/DesktopPlatform.h"
#include "voice/NetworkBackends.h"
#include "voice/audio/SystemAudioDevice.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickWindow>

#include <cstdio>
#include <span>

namespace {

int Play(const Settings& settings)
{
    std::unique_ptr<QQuickWindow> blank = MainWindow::Opened();
    if (!blank->isVisible())
        return EXIT_SUCCESS; // Closed already.

    // The order of these objects is their order of dependence. They are destroyed in reverse, so
    // the window goes before the client, and the client before the clock, network and sound
    // objects it was given.
    SystemClock clock;
    Random random;
    DesktopPlatform platform(clock, settings.deviceId);
    const CrashHandler crashHandler(platform);
    CloudServicesManager::Start(platform);

    const TransportPolicy policy{settings.allowInsecure};
    HttpClient http(clock, policy);
    HubClient hub(http, clock, policy);
    SpeakerOutput speaker;
    Voice::SystemAudioDevice voiceDevice;

    Client client({settings, clock, clock, random, platform, http, hub, speaker,
                   Voice::NetworkBackends(voiceDevice, policy), policy});
    const MainWindow window(client, std::move(blank));
    client.Start();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
try {
    QCoreApplication::setApplicationName(u"Vuskhold"_s);

    // Read before the application exists, so that help and errors need no display.
    QStringList arguments;
    // Copied from argv because QCoreApplication::arguments needs an application. The list
    // therefore still holds options such as -platform, which QGuiApplication removes from argv.
    for (const char* argument : std::span(argv, argc))
        arguments.append(QString::fromLocal8Bit(argument));
    const std::optional<Settings> settings = Settings::Load(arguments, QProcessEnvironment::systemEnvironment());
    if (!settings) {
        std::fputs(qPrintable(Settings::Help()), stdout);
        return EXIT_SUCCESS;
    }

    const QGuiApplication application(argc, argv);
    return Play(*settings);
} catch (const std::exception& error) {
    std::fprintf(stderr, "vuskhold: %s\n", error.what());
    return EXIT_FAILURE;
}
