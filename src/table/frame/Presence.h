#pragma once

#include <QObject>

class TableContext;
class TableEvent;

/// Who is there: players and referees who come, drop out and go, and who of them is speaking.
class Presence : public QObject
{
public:
    explicit Presence(TableContext& table);

private:
    void SetPlayerConnected(const QString& tag, bool isConnected);
    void SetRefereeConnected(const QString& tag, bool isConnected);
    void LeaverKicked(const TableEvent& event);
    void RefereeLeaved(const TableEvent& event);
    void CallBackReportPlayer(const TableEvent& event);

    TableContext& m_table;
};
