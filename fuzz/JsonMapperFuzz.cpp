#include "Fuzz.h"
#include "wire/Json.h"
#include "wire/Reading.h"
#include "wire/Record.h"

#include <QDateTime>
#include <QUuid>

namespace Fuzzed {

Q_NAMESPACE

enum class State { InLobby, InGame };
Q_ENUM_NS(State)

struct Inner
{
    WIRE_RECORD(Inner)
    WIRE_FIELD(QDateTime, Time)
    WIRE_FIELD(QList<int>, Numbers)
};

/// A field of every kind that the mapper knows.
struct Record
{
    WIRE_RECORD(Record)
    WIRE_FIELD(QString, Text)
    WIRE_FIELD(bool, Flag)
    WIRE_FIELD(int, Int)
    WIRE_FIELD(qint64, Long)
    WIRE_FIELD(float, Float)
    WIRE_FIELD(double, Double)
    WIRE_FIELD(QDateTime, Time)
    WIRE_FIELD(QUuid, Id)
    WIRE_FIELD(Fuzzed::State, State)
    WIRE_FIELD(QStringList, Texts)
    WIRE_NULLABLE_FIELD(Fuzzed::Inner, Inner)
    WIRE_FIELD(QList<Fuzzed::Inner>, Items)
};

} // namespace Fuzzed

namespace {

template <typename T>
void TryAs(const QByteArray& input)
{
    T quick{};
    if (Json::Reading::Quick(input, Json::Shape::Of(QMetaType::fromType<T>()), &quick)) {
        T general{};
        try {
            Json::Reading::ThroughDocument(input, QMetaType::fromType<T>(), &general);
        } catch (const WireError&) {
            Require(false, "what the quick pass takes, the document takes too");
        }
        Require(Json::Write(quick) == Json::Write(general), "the quick pass reads as the document does");
    }

    T value{};
    try {
        value = Json::Read<T>(input);
    } catch (const WireError&) {
        return;
    }
    Require(Json::Read<T>(Json::Write(value)) == value, "what was read can be written, and reads back the same");
}

} // namespace

void Try(const QByteArray& input)
{
    TryAs<Fuzzed::Record>(input);
    TryAs<QStringList>(input);
    TryAs<float>(input);
    TryAs<bool>(input);
}

#include "JsonMapperFuzz.moc"
