#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class Message;

/// Hands each server message to the handlers registered for its target.
///
/// Handlers of one target run in order of registration. The session's own rows are registered
/// first, so a feature finds the account that came with its message already applied. A handler
/// that throws ends that message; the next message is handled as usual.
class Router
{
public:
    using Handler = std::function<void(const Message&)>;

    /// Registers `handler` for as long as `owner` (usually a Scope) lives. Targets match exactly.
    void On(QAnyStringView target, const QObject& owner, Handler handler);
    /// As On(), but runs behind every handler that On() registers, earlier or later.
    void After(QAnyStringView target, const QObject& owner, Handler handler);

    void Dispatch(const Message& message);
    /// Every target that has had a handler.
    QStringList Targets() const;

private:
    struct Row
    {
        QPointer<const QObject> owner;
        Handler handler;
    };
    using Table = QHash<QString, QList<Row>>;

    static void Add(Table& table, QAnyStringView target, Row row);

    Table m_rows;
    Table m_closingRows;
};
