#pragma once

#include "core/Text.h"
#include "wire/KeySets.h"

#include <QJsonArray>
#include <QString>

#include <type_traits>

/// One message from the hub. An argument is deciphered when it is read, with the keys held at that moment, so `keys`
/// must outlive the message and its copies. Every read throws WireError for a missing or unreadable argument.
class Message
{
public:
    Message(QString target, QJsonArray arguments, const KeySets& keys);

    const QString& Target() const { return m_target; }
    const KeySets& Keys() const { return *m_keys; }
    int Count() const;

    /// The argument's text form, not deciphered: numbers in decimal, "True" or "False", a null text for `null`. Without
    /// direction controls.
    QString Raw(int index) const;

    /// The plain text or, for any other T, that text read as JSON. A `bool` also reads "True" and "False".
    /// A text, here or in a record, never brings a direction control.
    template <typename T = QString>
    T Read(int index, Utility::Sm mode) const
    {
        T value = m_keys->Decrypt<T>(Raw(index), mode);
        if constexpr (std::is_same_v<T, QString>)
            Utility::DropDirectionControls(value);
        return value;
    }

    template <typename T = QString>
    T Personal(int index) const
    {
        return Read<T>(index, Utility::Sm::Personal);
    }

    template <typename T = QString>
    T System(int index) const
    {
        return Read<T>(index, Utility::Sm::System);
    }

    template <typename T = QString>
    T GameRoom(int index) const
    {
        return Read<T>(index, Utility::Sm::GameRoom);
    }

private:
    QString m_target;
    QJsonArray m_arguments;
    const KeySets* m_keys;
};
