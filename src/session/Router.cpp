/*
 * Keeps two tables of handlers by target and runs the matching rows of both for a message, those
 * from On first. Rows of a destroyed owner are skipped, and swept out at the next registration for
 * that target in the same table.
 */
#include "session/Router.h"

#include "wire/Message.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcRouter, "vuskhold.router", QtInfoMsg)
}

void Router::On(QAnyStringView target, const QObject& owner, Handler handler)
{
    Add(m_rows, target, {&owner, std::move(handler)});
}

void Router::After(QAnyStringView target, const QObject& owner, Handler handler)
{
    Add(m_closingRows, target, {&owner, std::move(handler)});
}

void Router::Add(Table& table, QAnyStringView target, Row row)
{
    QList<Row>& rows = table[target.toString()];
    rows.removeIf([](const Row& existing) { return existing.owner.isNull(); });
    rows.append(std::move(row));
}

void Router::Dispatch(const Message& message)
{
    const QString target = message.Target();
    // A copy, because a handler may register rows or destroy the owner of another.
    const QList<Row> rows = m_rows.value(target) + m_closingRows.value(target);
    qCDebug(lcRouter) << (rows.isEmpty() ? "Unknown message" : "Message") << target;

    // One try spans the whole loop, so a throwing handler also keeps the After rows from running.
    try {
        for (const Row& row : rows) {
            // Tested just before each call, as an earlier handler may have destroyed this owner.
            if (row.owner)
                row.handler(message);
        }
    } catch (const std::exception& error) {
        qCWarning(lcRouter) << "Dropped the rest of" << target << '-' << error.what();
    }
}

QStringList Router::Targets() const
{
    QStringList targets = m_rows.keys() + m_closingRows.keys();
    targets.removeDuplicates();
    return targets;
}
