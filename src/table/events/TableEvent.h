#pragma once

#include "wire/Message.h"

#include <QStringList>

/// One table event: its name and its payload items, counted from 1. Reading an item that is missing
/// or malformed throws WireError, which ends the handler and is logged.
class TableEvent
{
public:
    explicit TableEvent(Message message);

    const QString& Name() const { return m_name; }

    QString Text(int item) const;
    int Number(int item) const;
    /// True only for the word "True".
    bool Flag(int item) const;

    /// An item that holds the JSON of a record or a list.
    template <typename T>
    T Read(int item) const
    {
        return m_message.GameRoom<T>(item);
    }

    /// An item that holds a list whose entries are each enciphered once more, counted from 0.
    Message Nested(int item) const;

    /// For the rare item under another key set.
    const Message& Envelope() const { return m_message; }

    /// `text` as a decimal integer; throws WireError when it is none.
    static int ToNumber(const QString& text);

private:
    Message m_message;
    QString m_name;
};
