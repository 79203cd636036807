/*
 * Gives typed access to the items of one message, whose item 0 is the event's name; numbers and
 * flags are both parsed from what Text returns.
 */
#include "table/events/TableEvent.h"

#include "wire/WireError.h"

// The name is read from m_message, as the parameter is already moved from, so m_message must stay
// declared before m_name.
TableEvent::TableEvent(Message message)
    : m_message(std::move(message))
    , m_name(m_message.GameRoom(0))
{
}

QString TableEvent::Text(int item) const
{
    return m_message.GameRoom(item);
}

int TableEvent::Number(int item) const
{
    return ToNumber(Text(item));
}

bool TableEvent::Flag(int item) const
{
    return Text(item) == u"True";
}

int TableEvent::ToNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw WireError("A table event has no number where one belongs");
    return number;
}

Message TableEvent::Nested(int item) const
{
    return {m_name, QJsonArray::fromStringList(Read<QStringList>(item)), m_message.Keys()};
}
