#pragma once

#include "core/Random.h"
#include "wire/KeySets.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <optional>

/// A message's argument with its cipher taken off.
struct Argument
{
    QJsonValue value;
    /// The key set under which it travels, if any.
    std::optional<Utility::Sm> keySet;
};
using Arguments = QList<Argument>;

Arguments Unseal(const QJsonArray& arguments, const KeySets& keys);
/// An argument whose key set has not been delivered goes as it is.
QJsonArray Seal(const Arguments& arguments, const KeySets& keys);

/// A message to a router's target, or an event of the table.
struct Letter
{
    /// The router's target that carries the table's events.
    static const QString kTableTarget;

    QString name;
    bool isEvent = false;
    Arguments arguments;

    QString Target() const { return isEvent ? kTableTarget : name; }
    /// The arguments as they travel: enciphered, and an event's name in front.
    QJsonArray Sealed(const KeySets& keys) const;
};

/// `QT_LOGGING_RULES=badinput.debug=true` names each bad message before it is sent.
Q_DECLARE_LOGGING_CATEGORY(lcBadInput)
QDebug operator<<(QDebug debug, const Letter& letter);

/// The letter of a message that was sent under those keys.
Letter Opened(const QString& target, const QJsonArray& arguments, const KeySets& keys);

/// Makes bad arguments: by spoiling good ones, and out of the pieces of all that it has seen.
class Garbler
{
public:
    explicit Garbler(Random& random);

    void Learn(const Arguments& arguments);

    /// One fault in the envelope or in a value: missing, surplus, swapped, null, huge, unknown, under the wrong key.
    Arguments Spoil(Arguments arguments);
    /// Arguments for a message of which there is no good example.
    Arguments Invent(Utility::Sm usualKeySet);

private:
    QString SpoilText(const QString& text);
    QJsonValue SpoilValue(const QJsonValue& value);
    /// Spoils what lies under `key`, wherever that is, with the given chance for each place.
    QJsonValue SpoilField(const QJsonValue& value, const QString& key, double chance);
    QJsonArray SpoilList(QJsonArray list);
    QJsonValue OfAnyKind();
    QString AnyWord();
    Utility::Sm AnyKeySet();

    Random& m_random;
    QList<Arguments> m_examples;
    /// Short texts from the examples: tags, roles, result words.
    QStringList m_words;
};
