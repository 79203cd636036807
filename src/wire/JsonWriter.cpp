/*
 * Turns a value in memory into compact JSON by walking its Shape, which gives the kind of each
 * part. WriteFrom looks up the Shape and WriteValue picks the writer for its kind; lists and
 * records call WriteValue again for what they hold. All of them append to the same string, so a
 * throw partway leaves it unfinished, and WriteFrom then returns nothing.
 */
#include "core/Literals.h"
#include "wire/Json.h"
#include "wire/Shape.h"

#include <QDateTime>
#include <QUuid>
#include <QVariant>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

// The text is put together here because QJsonObject sorts its keys.
namespace Json {

namespace {

using Kind = Shape::Kind;

constexpr QLatin1String kNull("null");

void WriteValue(QString& out, const Shape& shape, const void* source);

void WriteText(QString& out, const QString& text)
{
    if (text.isNull()) {
        out += kNull;
        return;
    }
    // Half an emoji, as a text that was cut short ends in, has no UTF-8 form.
    const bool escapesSurrogates = !text.isValidUtf16();
    out += u'"';
    for (const QChar c : text) {
        // A byte order mark at the start of a text would be dropped by its reader.
        if (c < u' ' || c == QChar::ByteOrderMark || (escapesSurrogates && c.isSurrogate())) {
            out += QString::asprintf("\\u%04x", c.unicode());
            continue;
        }
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    out += u'"';
}

/// The shortest form that reads back as the same number.
template <typename Number>
void WriteNumber(QString& out, const void* source)
{
    Number number{};
    // Copied as bytes because an enumeration also comes here, to be read as an int, though its own
    // type is another.
    std::memcpy(&number, source, sizeof number);
    if (!std::isfinite(double(number)))
        throw WireError("JSON has no form for this number");
    // Room enough that the error code of to_chars need not be looked at: a double takes at most 24
    // characters, as in -2.2250738585072014e-308.
    std::array<char, 32> digits{};
    out += QLatin1String(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

void WriteList(QString& out, const QMetaSequence& sequence, const void* list)
{
    const Shape& shape = Shape::Of(sequence.valueMetaType());
    // One element serves the whole list: each turn overwrites it with the next item before it is
    // written.
    QVariant element(shape.type);
    out += u'[';
    for (qsizetype i = 0; i < sequence.size(list); ++i) {
        if (i > 0)
            out += u',';
        sequence.valueAtIndex(list, i, element.data());
        WriteValue(out, shape, element.constData());
    }
    out += u']';
}

// Blank means equal to a default-constructed value, such as 0 for an int. QString counts null and
// empty as equal, so under nullWhenBlank an empty text becomes null too, not "".
bool IsBlank(QMetaType type, const void* value)
{
    return type.equals(value, QVariant(type).constData());
}

void WriteRecord(QString& out, const Shape& shape, const void* record)
{
    out += u'{';
    for (const Shape::Field& field : shape.fields) {
        if (&field != &shape.fields.front())
            out += u',';
        // The key is not escaped, so a declared name must hold no quote, backslash or control
        // character.
        out.append(u'"').append(field.key).append(u"\":");
        const void* member = static_cast<const char*>(record) + field.offset;
        if (field.nullWhenBlank && IsBlank(field.shape->type, member))
            out += kNull;
        else
            WriteValue(out, *field.shape, member);
    }
    out += u'}';
}

void WriteValue(QString& out, const Shape& shape, const void* source)
{
    switch (shape.kind) {
    case Kind::Text:
        return WriteText(out, *static_cast<const QString*>(source));
    case Kind::Bool:
        out += *static_cast<const bool*>(source) ? u"true"_s : u"false"_s;
        return;
    case Kind::Int:
    case Kind::Enum:
        return WriteNumber<int>(out, source);
    case Kind::Word: {
        // Unknown has no word of its own, and reads back from null. The words are identifiers: nothing to escape.
        const int number = *static_cast<const int*>(source);
        if (number == 0) {
            out += kNull;
        } else {
            out += u'"';
            out += QLatin1String(shape.enumerators.valueToKey(number));
            out += u'"';
        }
        return;
    }
    case Kind::Long:
        return WriteNumber<qint64>(out, source);
    case Kind::Float:
        return WriteNumber<float>(out, source);
    case Kind::Double:
        return WriteNumber<double>(out, source);
    case Kind::DateTime: {
        const auto& time = *static_cast<const QDateTime*>(source);
        // An invalid time goes out as kNoTime, which Reading::TimeFrom turns back into an invalid
        // one.
        return WriteText(out, time.isValid() ? time.toString(Qt::ISODateWithMs) : kNoTime);
    }
    case Kind::Uuid:
        // Reading::UuidFrom accepts this form alone; with braces the text would be refused.
        return WriteText(out, static_cast<const QUuid*>(source)->toString(QUuid::WithoutBraces));
    case Kind::List:
        return WriteList(out, shape.sequence, source);
    case Kind::Record:
        return WriteRecord(out, shape, source);
    }
}

} // namespace

// The casts and offsets are applied to `source` unchecked, so it must point to a live value of
// exactly `type`.
QString WriteFrom(QMetaType type, const void* source)
{
    QString out;
    WriteValue(out, Shape::Of(type), source);
    return out;
}

} // namespace Json
