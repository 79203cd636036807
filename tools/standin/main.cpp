/*
 * Starts the development server from the command line. The options are checked before anything is
 * opened, and the first bad one ends the program with a message and a failure code. After that the
 * order matters: listen, print the address, install the features, set them up from the options,
 * and start the bot games. The event loop then runs until the program ends.
 */
#include "core/Clock.h"
#include "core/Literals.h"
#include "standin/Features.h"
#include "standin/Server.h"
#include "standin/SocketFront.h"
#include "standin/game/Games.h"
#include "standin/live/LiveGames.h"
#include "standin/shop/Shop.h"
#include "standin/voice/VoiceServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

void Print(const QString& line)
{
    // Qt::endl also flushes, so a script reading through a pipe gets the line at once.
    QTextStream(stdout) << line << Qt::endl;
}

// Returns the exit code so that main can report and leave in one statement.
int Fail(const QString& reason)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << reason << Qt::endl;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);

    const QCommandLineOption portOption(u"port"_s, u"The loopback port; 0 takes any free one (default 7780)."_s,
                                        u"number"_s, u"7780"_s);
    // The random default is made into text like a typed value, so both go through the same parsing
    // below.
    const QCommandLineOption seedOption(u"seed"_s, u"Makes names, codes and games repeatable (default: random)."_s,
                                        u"number"_s, QString::number(QRandomGenerator::global()->generate()));
    const QCommandLineOption hostedVoiceOption(u"hosted-voice"_s, u"Makes clients use the hosted voice back-end."_s);
    const QCommandLineOption roleOption(u"role"_s, u"The role that you are dealt (default: any)."_s, u"name"_s);
    const QCommandLineOption paceOption(u"pace"_s, u"How fast the bots play, from 0.25 to 4 (default 1)."_s,
                                        u"number"_s, u"1"_s);
    const QCommandLineOption legacyOption(
        u"legacy-table"_s,
        u"Speaks to Classic players as the earlier all-in-one table does (a client with --legacy-table)."_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A local Vuskhold server for development. It keeps everything in memory."_s);
    parser.addHelpOption();
    parser.addOptions({portOption, seedOption, roleOption, paceOption, hostedVoiceOption, legacyOption});
    parser.process(application);

    bool valid = false;
    // The conversion also fails on numbers that do not fit: 70000 is refused, not wrapped round.
    const quint16 port = parser.value(portOption).toUShort(&valid);
    if (!valid)
        return Fail(u"--port takes a number from 0 to 65535"_s);
    const quint32 seed = parser.value(seedOption).toUInt(&valid);
    if (!valid)
        return Fail(u"--seed takes a number from 0 to 4294967295"_s);
    const double pace = parser.value(paceOption).toDouble();
    // Text that is no number converts to 0 and falls outside the range. Written as a negated test,
    // the condition also refuses NaN, for which both comparisons are false.
    if (!(pace >= 0.25 && pace <= 4))
        return Fail(u"--pace takes a number from 0.25 to 4"_s);
    const QStringList roles = Standin::Games::RoleNames();
    // Checked only when given; otherwise the role stays empty, which means any.
    if (parser.isSet(roleOption) && !roles.contains(parser.value(roleOption)))
        return Fail(u"--role takes one of "_s + roles.join(u", "_s));
    if (!parser.positionalArguments().isEmpty())
        return Fail(u"unexpected argument '%1'"_s.arg(parser.positionalArguments().first()));

    // Each of these objects is used by the next, and they are destroyed in reverse order, so none
    // outlives what it refers to.
    SystemClock clock;
    Standin::Server server(clock, seed);
    Standin::SocketFront front(server);
    // Listening may come before the features are installed because clients are not served until
    // the event loop runs.
    if (!front.Listen(port))
        return Fail(u"cannot listen on port %1: %2"_s.arg(port).arg(front.ErrorText()));

    // Scripts read the address from the first line.
    Print(u"Listening on "_s + front.Address().toString());
    // Connected only after the address is printed, so no announcement can take the first line.
    QObject::connect(&server, &Standin::Server::announced, Print);
    // The features must exist before Get can hand them out below.
    Standin::InstallFeatures(server);
    server.Get<Standin::Games>().humanRole = parser.value(roleOption);
    server.Get<Standin::Games>().pace = pace;
    server.Get<Standin::Games>().speaksLegacyTable = parser.isSet(legacyOption);
    // Comes after the pace and the other game settings, so the first bot games already start with
    // them.
    server.Get<Standin::LiveGames>().KeepBotGamesRunning();
    server.Get<Standin::Shop>().greetWithOffer = true;
    if (parser.isSet(hostedVoiceOption))
        server.Get<Standin::VoiceServer>().UseHostedService();
    return QCoreApplication::exec();
}
