#include "core/Literals.h"
#include "core/Text.h"
#include "wire/Reading.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace Json::Reading {

namespace {

using Kind = Shape::Kind;

/// Deeper texts are left to Qt's parser, which has its own limit.
constexpr int kMaxDepth = 64;
/// A record's fields seen so far are bits of one word.
constexpr std::size_t kMaxFields = 64;
/// Any number of so many digits fits a qint64.
constexpr int kMaxDigits = 18;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether the two readers would keep these alike is not worth finding out.
bool IsNonCharacter(char32_t code)
{
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

/// One pass over the text, writing into the records as it goes. Every step answers false where the text is not what
/// the hub plainly sends, and the caller then reads it again through Qt's document.
class QuickReader
{
public:
    explicit QuickReader(QByteArrayView utf8)
        : m_at(utf8.data())
        , m_end(utf8.data() + utf8.size())
    {
    }

    /// The whole text is one value of `shape`, with nothing but white space after it.
    bool Whole(const Shape& shape, void* target) { return Value(shape, target) && AtEnd(); }

    bool WholeList(const Shape& itemShape, const ListTarget& target)
    {
        return Items([&] { return Value(itemShape, target.append(target.list)); }) && AtEnd();
    }

private:
    char Peek() const { return m_at < m_end ? *m_at : '\0'; }

    void SkipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool AtEnd()
    {
        SkipSpace();
        return m_at == m_end;
    }

    bool Literal(std::string_view word)
    {
        if (m_end - m_at < qsizetype(word.size()) || std::memcmp(m_at, word.data(), word.size()) != 0)
            return false;
        m_at += word.size();
        return true;
    }

    bool Enter() { return ++m_depth <= kMaxDepth; }

    /// A list or a record from `open` to `close`, each of its entries read by `entry`.
    template <typename ReadEntry>
    bool Enclosed(char open, char close, ReadEntry&& entry)
    {
        if (Peek() != open || !Enter())
            return false;
        ++m_at;
        SkipSpace();
        bool closed = Peek() == close;
        if (closed) {
            ++m_at;
            --m_depth;
        }
        while (!closed) {
            if (!entry() || !Next(close, closed))
                return false;
        }
        return true;
    }

    /// `[` items `]`, each read by `item` from its first character on.
    template <typename ReadItem>
    bool Items(ReadItem&& item)
    {
        return Enclosed('[', ']', item);
    }

    /// After an item, its separator: `closed` when it is the last.
    bool Next(char close, bool& closed)
    {
        SkipSpace();
        const char next = Peek();
        if (next != ',' && next != close)
            return false;
        ++m_at;
        closed = next == close;
        m_depth -= closed ? 1 : 0;
        return true;
    }

    /// The text between quotes, its escapes undone into m_scratch when it has any. Valid until the next string.
    bool String(QByteArrayView& text)
    {
        if (Peek() != '"')
            return false;
        const char* const begin = ++m_at;
        const char* plain = begin;
        bool escaped = false;
        for (;;) {
            if (m_at == m_end)
                return false;
            const auto c = uchar(*m_at);
            if (c == '"')
                break;
            if (c == '\\') {
                if (!escaped)
                    m_scratch.resize(0);
                escaped = true;
                m_scratch.append(plain, m_at - plain);
                if (!Escape())
                    return false;
                plain = m_at;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++m_at;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
        if (escaped) {
            m_scratch.append(plain, m_at - plain);
            text = m_scratch;
        } else {
            text = QByteArrayView(begin, m_at);
        }
        ++m_at;
        // Qt drops a byte order mark that opens a key or a text, but not one that an escape spells.
        return !text.startsWith("\xEF\xBB\xBF");
    }

    bool Hex4(char32_t& unit)
    {
        if (m_end - m_at < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_at++;
            const char lower = char(c | 0x20);
            if (IsDigit(c))
                unit = unit * 16 + char32_t(c - '0');
            else if (lower >= 'a' && lower <= 'f')
                unit = unit * 16 + char32_t(lower - 'a' + 10);
            else
                return false;
        }
        return true;
    }

    bool Escape()
    {
        if (m_end - m_at < 2)
            return false;
        const char kind = m_at[1];
        m_at += 2;
        // The escapes that stand for one character each, and those characters.
        constexpr std::string_view kEscapes = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        if (const auto index = kEscapes.find(kind); index != std::string_view::npos) {
            m_scratch.append(kMeanings[index]);
            return true;
        }
        if (kind != 'u')
            return false;
        char32_t code = 0;
        if (!Hex4(code))
            return false;
        // Only a whole pair makes a character; Qt keeps a lone half as it stands, which UTF-8 cannot.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            char32_t low = 0;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (IsNonCharacter(code))
            return false;
        AppendUtf8(code);
        return true;
    }

    // By hand: Qt's conversions from UTF-32 take a leading U+FEFF for a byte order mark and drop it.
    void AppendUtf8(char32_t code)
    {
        const auto byte = [&](char32_t bits) { m_scratch.append(char(bits)); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | code >> 6);
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | code >> 12);
            byte(0x80 | (code >> 6 & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | code >> 18);
            byte(0x80 | (code >> 12 & 0x3F));
            byte(0x80 | (code >> 6 & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    /// A well-formed UTF-8 character of two to four bytes.
    bool Utf8Sequence()
    {
        const auto* bytes = reinterpret_cast<const uchar*>(m_at);
        const uchar lead = bytes[0];
        int length = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return false;
        }
        if (m_end - m_at < length || bytes[1] < low || bytes[1] > high)
            return false;
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if ((bytes[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (bytes[i] & 0x3F);
        }
        if (IsNonCharacter(code))
            return false;
        m_at += length;
        return true;
    }

    /// A number as JSON spells it; `whole` when it has neither fraction nor exponent.
    bool Number(QByteArrayView& token, bool& whole)
    {
        const char* const begin = m_at;
        if (Peek() == '-')
            ++m_at;
        if (Peek() == '0') {
            ++m_at;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek()))
                ++m_at;
        } else {
            return false;
        }
        whole = true;
        if (Peek() == '.') {
            whole = false;
            ++m_at;
            if (!IsDigit(Peek()))
                return false;
            while (IsDigit(Peek()))
                ++m_at;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            whole = false;
            ++m_at;
            if (Peek() == '+' || Peek() == '-')
                ++m_at;
            if (!IsDigit(Peek()))
                return false;
            while (IsDigit(Peek()))
                ++m_at;
        }
        token = QByteArrayView(begin, m_at);
        // Qt keeps a whole number as such when it can, and refuses any other that is out of a double's range.
        const qsizetype digits = token.size() - (token.front() == '-' ? 1 : 0);
        double number = 0;
        return (whole && digits <= kMaxDigits) || Representable(token, number);
    }

    /// Within a double's range, and not so small that Qt could take it for an underflow.
    static bool Representable(QByteArrayView token, double& number)
    {
        const auto [end, error] = std::from_chars(token.begin(), token.end(), number);
        return error == std::errc() && end == token.end() && std::isfinite(number) &&
               std::fpclassify(number) != FP_SUBNORMAL;
    }

    /// Only plain digits: what Qt would take for a fraction or an exponent is left to it.
    bool Integer(qint64& number)
    {
        QByteArrayView token;
        bool whole = false;
        if (!Number(token, whole) || !whole)
            return false;
        const bool negative = token.front() == '-';
        const QByteArrayView digits = token.sliced(negative ? 1 : 0);
        if (digits.size() > kMaxDigits)
            return false;
        number = 0;
        for (const char digit : digits)
            number = number * 10 + (digit - '0');
        number = negative ? -number : number;
        return true;
    }

    template <typename Real>
    bool RealNumber(void* target)
    {
        QByteArrayView token;
        bool whole = false;
        if (!Number(token, whole))
            return false;
        double number = 0;
        // Qt may keep a negative zero as the whole number 0.
        if (!Representable(token, number) || (number == 0 && token.front() == '-'))
            return false;
        const auto real = Real(number);
        if (!std::isfinite(real))
            return false;
        *static_cast<Real*>(target) = real;
        return true;
    }

    bool Text(QString& text)
    {
        QByteArrayView utf8;
        if (!String(utf8))
            return false;
        // An empty text is set, unlike an absent one.
        text = utf8.isEmpty() ? u""_s : QString::fromUtf8(utf8);
        // Each direction control begins with E2 in UTF-8, which most texts lack.
        if (std::memchr(utf8.data(), 0xE2, size_t(utf8.size())))
            Utility::DropDirectionControls(text);
        return true;
    }

    bool Enumerator(const QMetaEnum& enumerators, void* target)
    {
        int number = 0;
        if (Peek() == '"') {
            QByteArrayView utf8;
            if (!String(utf8))
                return false;
            bool known = false;
            number = enumerators.keyToValue(utf8.toByteArray().constData(), &known);
            if (!known)
                return false;
        } else {
            qint64 whole = 0;
            if (!Integer(whole) || !std::in_range<int>(whole))
                return false;
            number = int(whole);
        }
        std::memcpy(target, &number, sizeof number);
        return true;
    }

    bool Word(const QMetaEnum& enumerators, void* target)
    {
        QByteArrayView utf8;
        if (!String(utf8))
            return false;
        bool known = false;
        const int number = enumerators.keyToValue(utf8.toByteArray().constData(), &known);
        *static_cast<int*>(target) = known ? number : 0;
        return true;
    }

    bool Value(const Shape& shape, void* target)
    {
        SkipSpace();
        const Kind kind = shape.kind;
        if (Peek() == 'n')
            return Literal("null") &&
                   (kind == Kind::Text || kind == Kind::Word || kind == Kind::List || kind == Kind::Record);

        switch (kind) {
        case Kind::Text:
            return Text(*static_cast<QString*>(target));
        case Kind::Bool:
            if (Literal("true"))
                *static_cast<bool*>(target) = true;
            else if (Literal("false"))
                *static_cast<bool*>(target) = false;
            else
                return false;
            return true;
        case Kind::Int: {
            qint64 number = 0;
            if (!Integer(number) || !std::in_range<int>(number))
                return false;
            *static_cast<int*>(target) = int(number);
            return true;
        }
        case Kind::Long:
            return Integer(*static_cast<qint64*>(target));
        case Kind::Float:
            return RealNumber<float>(target);
        case Kind::Double:
            return RealNumber<double>(target);
        case Kind::DateTime:
        case Kind::Uuid: {
            QString text;
            if (!Text(text))
                return false;
            if (kind == Kind::Uuid) {
                const auto id = UuidFrom(text);
                return id && (*static_cast<QUuid*>(target) = *id, true);
            }
            const auto time = TimeFrom(text);
            return time && (*static_cast<QDateTime*>(target) = *time, true);
        }
        case Kind::Enum:
            return Enumerator(shape.enumerators, target);
        case Kind::Word:
            return Word(shape.enumerators, target);
        case Kind::List:
            return List(shape, target);
        case Kind::Record:
            return Record(shape, target);
        }
        return false;
    }

    bool List(const Shape& shape, void* list)
    {
        // The lists that records hold most are appended to as what they are.
        const QMetaSequence& sequence = shape.sequence;
        const Shape& itemShape = Shape::Of(sequence.valueMetaType());
        if (shape.type == QMetaType::fromType<QStringList>()) {
            auto& texts = *static_cast<QStringList*>(list);
            return Items([&] { return Value(itemShape, &texts.emplaceBack()); });
        }
        if (shape.type == QMetaType::fromType<QList<int>>()) {
            auto& numbers = *static_cast<QList<int>*>(list);
            return Items([&] { return Value(itemShape, &numbers.emplaceBack()); });
        }
        // Any other is reached through its meta-type, each item made in one room and copied in. Most are empty.
        std::vector<std::max_align_t> room;
        return Items([&] {
            if (room.empty())
                room.resize(itemShape.type.sizeOf() / sizeof(std::max_align_t) + 1);
            void* const item = itemShape.type.construct(room.data());
            const bool read = Value(itemShape, item);
            if (read)
                sequence.addValueAtEnd(list, item);
            itemShape.type.destruct(item);
            return read;
        });
    }

    /// The field under `key`, looked for first where the one before it leaves off: the hub sends fields in the order
    /// that they are declared in.
    static int FieldOf(const Shape& shape, QByteArrayView key, std::size_t expected)
    {
        const auto fits = [&](std::size_t index) {
            const QLatin1String name = shape.fields[index].key;
            return name.size() == key.size() && std::memcmp(name.data(), key.data(), key.size()) == 0;
        };
        if (expected < shape.fields.size() && fits(expected))
            return int(expected);
        for (std::size_t index = 0; index < shape.fields.size(); ++index) {
            if (fits(index))
                return int(index);
        }
        return -1;
    }

    /// `{` members `}`, each key handed to `member` with the reader on its value.
    template <typename ReadMember>
    bool Members(ReadMember&& member)
    {
        return Enclosed('{', '}', [&] {
            SkipSpace();
            QByteArrayView key;
            if (!String(key))
                return false;
            SkipSpace();
            if (Peek() != ':')
                return false;
            ++m_at;
            return member(key);
        });
    }

    bool Record(const Shape& shape, void* record)
    {
        if (shape.fields.size() > kMaxFields)
            return false;
        std::uint64_t seen = 0;
        std::size_t expected = 0;
        return Members([&](QByteArrayView key) {
            const int index = FieldOf(shape, key, expected);
            if (index < 0)
                return Skip();
            // Qt keeps the last of two equal keys, and it is not worth undoing the first here.
            const std::uint64_t bit = std::uint64_t(1) << index;
            if (seen & bit)
                return false;
            seen |= bit;
            const Shape::Field& field = shape.fields[std::size_t(index)];
            void* const target = static_cast<char*>(record) + field.offset;
            if (!Value(*field.shape, target))
                return false;
            if (field.isName)
                FoldLineBreaks(*static_cast<QString*>(target), field.longest);
            expected = std::size_t(index) + 1;
            return true;
        });
    }

    /// Steps over a value that no field takes, as strictly as over one that a field does.
    bool Skip()
    {
        SkipSpace();
        switch (Peek()) {
        case '"': {
            QByteArrayView text;
            return String(text);
        }
        case '[':
            return Items([&] { return Skip(); });
        case '{':
            return Members([&](QByteArrayView) { return Skip(); });
        case 't':
            return Literal("true");
        case 'f':
            return Literal("false");
        case 'n':
            return Literal("null");
        default: {
            QByteArrayView token;
            bool whole = false;
            return Number(token, whole);
        }
        }
    }

    const char* m_at;
    const char* const m_end;
    int m_depth = 0;
    QByteArray m_scratch;
};

/// Where Qt's document would be made. Anything else, such as a bare value or a flag, is left to it.
bool Opens(QByteArrayView utf8)
{
    return utf8.startsWith('{') || utf8.startsWith('[');
}

} // namespace

bool Quick(QByteArrayView utf8, const Shape& shape, void* target)
{
    return (shape.kind == Kind::Record || shape.kind == Kind::List) && Opens(utf8) &&
           QuickReader(utf8).Whole(shape, target);
}

bool QuickList(QByteArrayView utf8, const Shape& itemShape, const ListTarget& target)
{
    return Opens(utf8) && QuickReader(utf8).WholeList(itemShape, target);
}

} // namespace Json::Reading
