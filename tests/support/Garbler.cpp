/*
 * Takes the cipher off messages, damages their arguments or makes up new ones, and enciphers the
 * result again. Opened() turns a message into a Letter whose arguments remember their key sets,
 * and Letter::Sealed() reverses that. Learn() feeds the Garbler with examples; Spoil() changes a
 * copy of one good list, while Invent() builds a list from learnt examples and words. Beneath
 * them, SpoilText() parses an argument's text and hands it to SpoilValue() or SpoilField(), which
 * work down into nested data. Every choice is drawn from the caller's Random, which must outlive
 * the Garbler.
 */
#include "support/Garbler.h"

#include "core/Literals.h"

#include <QJsonDocument>
#include <QJsonObject>

using Utility::Sm;

namespace {

constexpr std::array kKeySets{Sm::GameRoom, Sm::Personal, Sm::System};
constexpr std::array kOddNumbers{0, -1, 1, 2, 3, 11, 12, 13, 100, 1'000'000, INT_MAX, INT_MAX, INT_MIN};
constexpr int kLongestWord = 30;
constexpr int kHugeList = 300;

// Among these are empty and null-filled JSON, a number too big for an int (99999999999) and a text
// of 20,000 letters.
const QStringList kOddTexts{u""_s,       u"#nobody"_s,     u"True"_s,    u"False"_s,
                            u"null"_s,   u"{}"_s,          u"[]"_s,      u"[{}]"_s,
                            u"[null]"_s, u"[\"\"]"_s,      u"../../x"_s, u"<size=9999>%1\u202e"_s,
                            u"1e38"_s,   u"99999999999"_s, u",/,_"_s,    QString(20'000, u'ش')};
const QStringList kOddTimes{u"0001-01-01T00:00:00"_s, u"1970-01-01T00:00:00"_s, u"9999-12-31T23:59:59"_s,
                            u"12/31/9999 11:59:59 PM"_s};

/// Undefined for a text that is no record or list.
QJsonValue Parsed(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull())
        return QJsonValue::Undefined;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString Written(const QJsonValue& value)
{
    // A JSON document has a list or a record at its top, so the value is wrapped in a list and the
    // brackets are cut off again: 17 becomes "[17]", then "17". A string is returned bare, without
    // quotes.
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return value.isString() ? value.toString() : QString::fromUtf8(list.sliced(1).chopped(1));
}

void CollectKeys(const QJsonValue& value, QStringList& keys)
{
    const QJsonObject record = value.toObject();
    for (auto field = record.begin(); field != record.end(); ++field) {
        keys.append(field.key());
        CollectKeys(field.value(), keys);
    }
    // Only the first item stands for the list, so a field that occurs only in later items is not
    // collected. Names may repeat, which makes a field found in several places likelier to be
    // picked.
    if (const QJsonArray list = value.toArray(); !list.isEmpty())
        CollectKeys(list.first(), keys);
}

Argument Unsealed(const QJsonValue& value, const KeySets& keys)
{
    for (const Sm keySet : kKeySets) {
        try {
            // A wrong key now and then passes the padding check, but gives no UTF-8.
            const QString text = keys.Decrypt(value.toString(), keySet);
            if (!text.contains(QChar::ReplacementCharacter))
                return {text, keySet};
        } catch (const WireError&) {
        }
    }
    // What no key set opens stays as it came and is marked with none, so that Seal() passes it on
    // unchanged.
    return {value, {}};
}

QJsonValue Sealed(const Argument& argument, const KeySets& keys)
try {
    return argument.keySet ? keys.Encrypt(Written(argument.value), *argument.keySet) : argument.value;
} catch (const WireError&) {
    return argument.value;
}

} // namespace

Arguments Unseal(const QJsonArray& arguments, const KeySets& keys)
{
    Arguments unsealed;
    for (const QJsonValue value : arguments)
        unsealed.append(Unsealed(value, keys));
    return unsealed;
}

QJsonArray Seal(const Arguments& arguments, const KeySets& keys)
{
    QJsonArray sealed;
    for (const Argument& argument : arguments)
        sealed.append(Sealed(argument, keys));
    return sealed;
}

Q_LOGGING_CATEGORY(lcBadInput, "badinput", QtInfoMsg)

const QString Letter::kTableTarget = u"GameMapsCtr"_s;

QJsonArray Letter::Sealed(const KeySets& keys) const
{
    Arguments all = arguments;
    if (isEvent)
        all.prepend({name, Sm::GameRoom});
    return Seal(all, keys);
}

QDebug operator<<(QDebug debug, const Letter& letter)
{
    QJsonArray values;
    for (const Argument& argument : letter.arguments)
        values.append(argument.value);
    return debug << letter.name << values;
}

Letter Opened(const QString& target, const QJsonArray& arguments, const KeySets& keys)
{
    const Arguments opened = Unseal(arguments, keys);
    // Without arguments there is no event name to take off, so the message is then treated like
    // one to any other target.
    if (target == Letter::kTableTarget && !opened.isEmpty())
        return {opened.first().value.toString(), true, opened.sliced(1)};
    return {target, false, opened};
}

// The first word keeps m_words from being empty, so that AnyWord() has something to pick before
// anything is learnt.
Garbler::Garbler(Random& random)
    : m_random(random)
    , m_words{u"Successful"_s}
{
}

void Garbler::Learn(const Arguments& arguments)
{
    m_examples.append(arguments);
    for (const Argument& argument : arguments) {
        const QString text = argument.value.toString();
        if (text.size() <= kLongestWord && !m_words.contains(text))
            m_words.append(text);
    }
}

Arguments Garbler::Spoil(Arguments arguments)
{
    if (arguments.isEmpty())
        return {{OfAnyKind(), {}}};

    const int index = m_random.Below(arguments.size());
    Argument& chosen = arguments[index];
    // Most faults go into a value, since those get furthest.
    switch (m_random.Below(16)) {
    // Cuts off the chosen argument and all that follow it; index 0 leaves none.
    case 0:
        return arguments.first(index);
    // Two surplus arguments: a word under the same key set as the chosen one, then a value in
    // plain.
    case 1:
        return arguments + Arguments{{AnyWord(), chosen.keySet}, {OfAnyKind(), {}}};
    case 2:
        chosen.keySet = AnyKeySet();
        break;
    case 3:
        chosen = {OfAnyKind(), {}};
        break;
    case 4:
        arguments.swapItemsAt(index, m_random.Below(arguments.size()));
        break;
    // Eleven of the sixteen draws, 5 to 15, end here.
    default:
        chosen.value = SpoilText(chosen.value.toString());
    }
    return arguments;
}

Arguments Garbler::Invent(Sm usualKeySet)
{
    Arguments arguments;
    if (!m_examples.isEmpty() && m_random.Chance(0.4))
        arguments = m_random.Pick(m_examples);
    // Whatever reads a record takes an empty one.
    for (int more = m_random.Below(8); more > 0; --more)
        arguments.append({m_random.Chance(0.3) ? u"{}"_s : SpoilText(AnyWord()), {}});

    // One key set is used for the whole list and replaces those that came with an example.
    const Sm keySet = m_random.Chance(0.85) ? usualKeySet : AnyKeySet();
    for (Argument& argument : arguments)
        argument.keySet = keySet;
    return arguments;
}

QString Garbler::SpoilText(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Whole numbers are caught first because Parsed() accepts only records and lists. So "12" is
    // spoilt as a number, while "True" is undefined here and is spoilt as text.
    const QJsonValue json = isNumber ? number : Parsed(text);
    if (json.isUndefined())
        return Written(SpoilValue(text));

    QStringList keys;
    CollectKeys(json, keys);
    if (keys.isEmpty() || m_random.Chance(0.25))
        return Written(SpoilValue(json));
    // With 1, the field is spoilt wherever it occurs, as in every item of a list; with 0.3, some
    // places are likely to stay good.
    const double chance = m_random.Chance(0.5) ? 1 : 0.3;
    QJsonValue spoilt = json;
    // The bigger the record, the more of its fields, or few would ever be reached.
    for (qsizetype count = m_random.Between(1, 1 + int(keys.size()) / 6); count > 0; --count)
        spoilt = SpoilField(spoilt, m_random.Pick(keys), chance);
    return Written(spoilt);
}

QJsonValue Garbler::SpoilValue(const QJsonValue& value)
{
    if (m_random.Chance(0.05))
        return OfAnyKind();

    switch (value.type()) {
    case QJsonValue::Bool:
        return !value.toBool();
    case QJsonValue::Double:
        return m_random.Pick(kOddNumbers);
    case QJsonValue::Array:
        return SpoilList(value.toArray());
    case QJsonValue::Object:
        return QJsonObject();
    default:
        break;
    }

    const QString text = value.toString();
    // Two colons prove that the text is not empty, so front() has a character to return.
    // "10:20:30" counts as a time.
    if (text.count(u':') >= 2 && text.front().isDigit())
        return m_random.Pick(kOddTimes);
    if (text == u"True" || text == u"False")
        return text == u"True" ? u"False"_s : u"True"_s;
    // A text such as "25" becomes an odd number in four draws of five. "0" and ordinary words,
    // which toInt() also reads as 0, do so far less often.
    if (m_random.Chance(text.toInt() != 0 ? 0.8 : 0.15))
        return QString::number(m_random.Pick(kOddNumbers));
    if (m_random.Chance(0.2))
        return text.left(m_random.Below(text.size()));
    return m_random.Chance(0.5) ? AnyWord() : m_random.Pick(kOddTexts);
}

QJsonValue Garbler::SpoilField(const QJsonValue& value, const QString& key, double chance)
{
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue item : value.toArray())
            list.append(SpoilField(item, key, chance));
        return list;
    }
    if (!value.isObject())
        return value;

    QJsonObject record = value.toObject();
    for (auto field = record.begin(); field != record.end(); ++field) {
        // A field that has the key but misses its chance goes on to the next branch, so its
        // contents are still searched. A spoilt one is not entered.
        if (field.key() == key && m_random.Chance(chance))
            field.value() = SpoilValue(field.value());
        else if (field.value().isArray() || field.value().isObject())
            field.value() = SpoilField(field.value(), key, chance);
    }
    return record;
}

QJsonArray Garbler::SpoilList(QJsonArray list)
{
    if (list.isEmpty())
        return {m_random.Chance(0.5) ? QJsonValue() : OfAnyKind()};

    const int index = m_random.Below(list.size());
    const QJsonValue item = list.at(index);
    switch (m_random.Below(6)) {
    case 0:
        return {};
    case 1:
        return {item};
    case 2:
        list.removeAt(index);
        break;
    case 3:
        list.append(item);
        break;
    case 4:
        // The count shrinks as the item grows, which holds the added text to about 30,000
        // characters: an item of 99 characters is added 300 times, one of 999 only 30 times.
        for (qsizetype count = std::min<qsizetype>(kHugeList, 30'000 / (Written(item).size() + 1)); count > 0; --count)
            list.append(item);
        break;
    default:
        // A nested list comes back to this method through SpoilValue().
        list[index] = SpoilValue(item);
    }
    return list;
}

QJsonValue Garbler::OfAnyKind()
{
    static const QJsonArray kValues{QJsonValue(), true,  -1,     0.5,          1e38,
                                    1e300,        u""_s, u"?"_s, QJsonArray(), QJsonObject()};
    return m_random.Pick(kValues);
}

QString Garbler::AnyWord()
{
    return m_random.Pick(m_words);
}

Sm Garbler::AnyKeySet()
{
    return m_random.Pick(kKeySets);
}
