#include "core/Dates.h"
#include "core/Emoji.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "wire/Json.h"
#include "wire/Reading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>
#include <QVariant>

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Json {

namespace {

using Kind = Shape::Kind;

void ReadValue(const QJsonValue& json, const Shape& shape, void* target);

void Require(bool fits, const char* complaint)
{
    if (!fits)
        throw WireError(complaint);
}

QString TextOf(const QJsonValue& json)
{
    Require(json.isString(), "not a text");
    QString text = json.toString();
    return text.isNull() ? u""_s : text;
}

template <typename Integer>
Integer IntegerOf(const QJsonValue& json)
{
    // Qt answers with the fallback for whatever is not a whole 64-bit number.
    const qint64 number = json.toInteger(0);
    Require(number != 0 || json.toInteger(1) == 0, "not a whole number");
    Require(std::in_range<Integer>(number), "out of range");
    return Integer(number);
}

template <typename Real>
Real RealOf(const QJsonValue& json)
{
    Require(json.isDouble(), "not a number");
    // Rounded first: the largest float's shortest spelling lies just beyond it.
    const auto number = Real(json.toDouble());
    Require(std::isfinite(number), "out of range");
    return number;
}

/// Any number is taken, so that a member which the server adds does not cost us the whole record.
int EnumeratorOf(const QJsonValue& json, const QMetaEnum& enumerators)
{
    if (!json.isString())
        return IntegerOf<int>(json);
    bool known = false;
    const int number = enumerators.keyToValue(json.toString().toUtf8().constData(), &known);
    Require(known, "not a member of the enumeration");
    return number;
}

/// Any other text is a word that the family does not list.
int WordOf(const QJsonValue& json, const QMetaEnum& enumerators)
{
    bool known = false;
    const int number = enumerators.keyToValue(TextOf(json).toUtf8().constData(), &known);
    return known ? number : 0;
}

QDateTime TimeOf(const QJsonValue& json)
{
    const auto time = Reading::TimeFrom(TextOf(json));
    Require(time.has_value(), "not a time");
    return *time;
}

QUuid UuidOf(const QJsonValue& json)
{
    const auto id = Reading::UuidFrom(TextOf(json));
    Require(id.has_value(), "not a GUID");
    return *id;
}

void ReadList(const QJsonValue& json, const QMetaSequence& sequence, void* list)
{
    Require(json.isArray(), "not a list");
    const Shape& shape = Shape::Of(sequence.valueMetaType());
    const QJsonArray array = json.toArray();
    // One element's room, in which each item is made afresh: no allocation for each item.
    std::vector<std::max_align_t> room(shape.type.sizeOf() / sizeof(std::max_align_t) + 1);
    for (const QJsonValue item : array) {
        void* const element = shape.type.construct(room.data());
        const auto destroy = qScopeGuard([&] { shape.type.destruct(element); });
        ReadValue(item, shape, element);
        sequence.addValueAtEnd(list, element);
    }
}

void ReadRecord(const QJsonValue& json, const Shape& shape, void* record)
{
    Require(json.isObject(), "not a record");
    const QJsonObject object = json.toObject();
    for (const Shape::Field& field : shape.fields) {
        const QJsonValue value = object.value(field.key);
        if (value.isUndefined())
            continue;
        try {
            void* const target = static_cast<char*>(record) + field.offset;
            ReadValue(value, *field.shape, target);
            if (field.isName)
                Reading::FoldLineBreaks(*static_cast<QString*>(target), field.longest);
        } catch (const WireError& error) {
            throw WireError(u"%1: %2"_s.arg(field.key, QLatin1String(error.what())));
        }
    }
}

template <typename T>
void Store(void* target, T value)
{
    *static_cast<T*>(target) = std::move(value);
}

void ReadValue(const QJsonValue& json, const Shape& shape, void* target)
{
    const Kind kind = shape.kind;
    if (json.isNull() && (kind == Kind::Text || kind == Kind::Word || kind == Kind::List || kind == Kind::Record))
        return;

    switch (kind) {
    case Kind::Text: {
        QString text = TextOf(json);
        Utility::DropDirectionControls(text);
        return Store(target, std::move(text));
    }
    case Kind::Bool:
        Require(json.isBool(), "not true or false");
        return Store(target, json.toBool());
    case Kind::Int:
        return Store(target, IntegerOf<int>(json));
    case Kind::Long:
        return Store(target, IntegerOf<qint64>(json));
    case Kind::Float:
        return Store(target, RealOf<float>(json));
    case Kind::Double:
        return Store(target, RealOf<double>(json));
    case Kind::DateTime:
        return Store(target, TimeOf(json));
    case Kind::Uuid:
        return Store(target, UuidOf(json));
    case Kind::Enum: {
        const int number = EnumeratorOf(json, shape.enumerators);
        std::memcpy(target, &number, sizeof number);
        return;
    }
    case Kind::Word: {
        const int number = WordOf(json, shape.enumerators);
        std::memcpy(target, &number, sizeof number);
        return;
    }
    case Kind::List:
        return ReadList(json, shape.sequence, target);
    case Kind::Record:
        return ReadRecord(json, shape, target);
    }
}

QJsonValue Parse(const QByteArray& utf8, bool isFlag)
{
    // Most items are a record or a list, which Qt parses as they stand, without a copy of the text.
    if (!isFlag && (utf8.startsWith('{') || utf8.startsWith('['))) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
        if (error.error == QJsonParseError::NoError)
            return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    }
    // A flag on its own travels as "True" or "False".
    const QByteArray text = isFlag ? utf8.toLower() : utf8;
    // Qt parses no bare number or text, so every value is parsed as the only item of a list.
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text + ']').array();
    Require(wrapper.size() == 1, "not JSON");
    return wrapper.first();
}

} // namespace

namespace Reading {

std::optional<QDateTime> TimeFrom(const QString& text)
{
    if (text.startsWith(kNoTime))
        return QDateTime();
    const QDateTime time = Dates::Parse(text);
    if (!time.isValid())
        return std::nullopt;
    // A zone can push "never" and "for ever" out of the years that can be written.
    const QDateTime last({9999, 12, 31}, {23, 59, 59, 999});
    return time.date() > QDate(1, 1, 1) ? std::min(time, last) : QDateTime();
}

std::optional<QUuid> UuidFrom(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    if (text.compare(id.toString(QUuid::WithoutBraces), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return id;
}

/// A name that breaks its line could pass for a line of text beneath it, and one of which nothing shows would leave
/// whatever stands beside it, a tag, in its place: it reads as no name. A plain label lays out each of its colour
/// emoji as a costly glyph, and a name is shown in many rows at once.
void FoldLineBreaks(QString& text, qsizetype longest)
{
    if (Utility::ShowsNothing(text)) {
        text.clear();
        return;
    }
    if (longest > 0)
        text = Utility::Bounded(text, longest);
    text = Emoji::AtMost(text, Emoji::kMostInALabel);
    // Vertical space: line and paragraph ends of every kind.
    static const QRegularExpression breaks(u"\\v+"_s);
    // The same characters as \v, looked for first: names seldom have any, and a search is dear.
    const auto isBreak = [](QChar c) {
        return (c >= u'\n' && c <= u'\r') || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
    };
    if (std::ranges::any_of(text, isBreak))
        text.replace(breaks, u" "_s);
}

void ThroughDocument(const QByteArray& utf8, QMetaType type, void* target)
{
    const Shape& shape = Shape::Of(type);
    ReadValue(Parse(utf8, shape.kind == Kind::Bool), shape, target);
}

} // namespace Reading

void ReadInto(const QByteArray& utf8, QMetaType type, void* target)
{
    // Nearly every record and list that the hub sends is plain enough for the quick pass, which spares building Qt's
    // document and looking each field up in it.
    if (Reading::Quick(utf8, Shape::Of(type), target))
        return;
    type.destruct(target);
    type.construct(target);
    Reading::ThroughDocument(utf8, type, target);
}

void ReadListInto(const QByteArray& utf8, QMetaType itemType, const ListTarget& target)
{
    const Shape& shape = Shape::Of(itemType);
    if (Reading::QuickList(utf8, shape, target))
        return;
    target.clear(target.list);
    const QJsonValue json = Parse(utf8, false);
    // A null list, as one inside a record, is left empty.
    if (json.isNull())
        return;
    Require(json.isArray(), "not a list");
    const QJsonArray array = json.toArray();
    target.reserve(target.list, array.size());
    for (const QJsonValue item : array)
        ReadValue(item, shape, target.append(target.list));
}

} // namespace Json
