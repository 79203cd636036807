#include "Fuzz.h"
#include "wire/Json.h"
#include "wire/Reading.h"
#include "wire/Record.h"

#include <QDateTime>
#include <QUuid>

#include <functional>
#include <optional>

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

/// Reads as `read` does; nothing when the text is read, or why it is not.
template <typename T>
std::optional<QString> Failure(T& value, const std::function<void(T&)>& read)
{
    try {
        read(value);
        return std::nullopt;
    } catch (const WireError& error) {
        return QString::fromUtf8(error.what());
    }
}

template <typename T>
void TryAs(const QByteArray& input)
{
    T value{};
    const auto failure = Failure<T>(value, [&](T& target) { target = Json::Read<T>(input); });

    // Whether the quick pass takes the text or declines it, the reader ends as Qt's document alone would.
    T general{};
    const auto generalFailure = Failure<T>(
        general, [&](T& target) { Json::Reading::ThroughDocument(input, QMetaType::fromType<T>(), &target); });
    Require(failure == generalFailure, "the reader fails as the document does");
    if (failure)
        return;
    Require(Json::Write(value) == Json::Write(general), "the reader reads as the document does");
    Require(Json::Read<T>(Json::Write(value)) == value, "what was read can be written, and reads back the same");
}

} // namespace

void Try(const QByteArray& input)
{
    TryAs<Fuzzed::Record>(input);
    TryAs<QStringList>(input);
    TryAs<QList<Fuzzed::Inner>>(input);
    TryAs<float>(input);
    TryAs<bool>(input);
}

#include "JsonMapperFuzz.moc"
