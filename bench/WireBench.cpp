// Turning a table event of twelve players into records, against only deciphering and parsing it.

#include "core/Literals.h"
#include "wire/Aes.h"
#include "wire/Message.h"
#include "wire/records/Table.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kTargetRatio = 2;

QList<Classes::GamePlayerData> TwelvePlayers()
{
    QList<Classes::GamePlayerData> players;
    for (int seat = 1; seat <= 12; ++seat) {
        players.append(
            {.UserId = u"64f1c2a9e4b0d3a7c8b901%1"_s.arg(seat + 10),
             .Uname = u"بازیکن %1"_s.arg(seat),
             .Tag = u"TAG%1"_s.arg(seat + 1000),
             .Position = seat,
             .Side = u"Citizen"_s,
             .Role = u"Detective"_s,
             .IsConnect = true,
             .IsAlive = true,
             .Champion = {u"Champion"_s, u"Default"_s, 4, 3, {{u"Like"_s, 9}, {u"Dislike"_s, 9}, {u"Clap"_s, 2}}}});
    }
    return players;
}

template <typename Work>
double Microseconds(const Work& work)
{
    constexpr int kRuns = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRuns; ++i)
        benchmark::DoNotOptimize(work());
    return double(timer.nsecsElapsed()) / kRuns / 1000;
}

} // namespace

int main()
{
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'i');
    KeySets keys;
    keys.SetGameRoom(QString::fromLatin1(key.toBase64()), QString::fromLatin1(iv.toBase64()));
    const QString payload = keys.Encrypt(Json::Write(TwelvePlayers()), Utility::Sm::GameRoom);
    const Message message(u"Event"_s, {payload}, keys);

    const auto bare = [&] {
        return QJsonDocument::fromJson(Aes::Decrypt(QByteArray::fromBase64(payload.toLatin1()), key, iv));
    };
    const auto typed = [&] { return message.GameRoom<QList<Classes::GamePlayerData>>(0); };

    // The best of many alternating rounds, so that other work on the machine counts against neither.
    double bareBest = Microseconds(bare);
    double typedBest = Microseconds(typed);
    for (int round = 0; round < 300; ++round) {
        bareBest = std::min(bareBest, Microseconds(bare));
        typedBest = std::min(typedBest, Microseconds(typed));
    }

    const double ratio = typedBest / bareBest;
    std::printf("12-player event: bare %.1f us, typed %.1f us, ratio %.2f (target %.0f)\n", bareBest, typedBest, ratio,
                kTargetRatio);
    return ratio <= kTargetRatio ? 0 : 1;
}
