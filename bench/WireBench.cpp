// The set-up event of twelve players from socket bytes to records, against only deciphering and parsing those bytes.

#include "bench/support/Report.h"
#include "net/HubProtocol.h"
#include "support/TableEvents.h"
#include "table/events/TableEvent.h"
#include "table/frame/TableSnapshot.h"
#include "wire/Aes.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlayers = 12;
constexpr int kRounds = 300;

const QByteArray kKey(32, 'k');
const QByteArray kIv(16, 'i');

/// Where SampleGame::InitAllPlayers puts things.
const JoinLayout kLayout{
    .players = {1}, .roles = {2}, .lastCards = {3}, .gameId = {4}, .dayNumber = {5}, .lobbyType = {6}, .referees = {7}};

QByteArray Frame(const KeySets& keys)
{
    QJsonArray arguments;
    for (const QString& item : SampleGame(kPlayers).InitAllPlayers().items)
        arguments.append(keys.Encrypt(item, Utility::Sm::GameRoom));
    return HubProtocol::Encode(HubProtocol::Invocation(u"GameMapsCtr"_s, arguments)).toUtf8();
}

/// Both readers give the number of players that they have found.
qsizetype ReadBare(const QByteArray& frame)
{
    QList<QJsonDocument> items;
    for (const QJsonValue argument : QJsonDocument::fromJson(frame.chopped(1))[u"arguments"].toArray()) {
        const QByteArray cipher = QByteArray::fromBase64(argument.toString().toLatin1());
        items.append(QJsonDocument::fromJson(Aes::Decrypt(cipher, kKey, kIv)));
    }
    return items.at(1).array().size();
}

qsizetype ReadTyped(const QByteArray& frame, const KeySets& keys)
{
    HubProtocol::RecordReader reader(frame.size());
    reader.Append(QString::fromUtf8(frame).toUtf8()); // The socket hands a text frame over as a QString.
    const QJsonObject record = reader.Next().value();
    const TableEvent event(Message(record[u"target"].toString(), record[u"arguments"].toArray(), keys));
    return ReadSnapshot(event, JoinKind::Player, kLayout).players.size();
}

double Microseconds(const std::function<qsizetype()>& read)
{
    constexpr int kRuns = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRuns; ++i) {
        if (read() != kPlayers)
            qFatal("The players were not read");
    }
    return double(timer.nsecsElapsed()) / kRuns / 1000;
}

} // namespace

int main()
{
    KeySets keys;
    keys.SetGameRoom(QString::fromLatin1(kKey.toBase64()), QString::fromLatin1(kIv.toBase64()));
    const QByteArray frame = Frame(keys);

    // The best of many alternating rounds, so that other work on the machine counts against neither.
    double bare = INFINITY;
    double typed = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        bare = std::min(bare, Microseconds([&] { return ReadBare(frame); }));
        typed = std::min(typed, Microseconds([&] { return ReadTyped(frame, keys); }));
    }

    Report report;
    report.Compare("12-player set-up event, socket bytes to records", "us", typed, bare, 1.5);
    return report.ExitCode();
}
