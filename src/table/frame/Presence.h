#pragma once

#include "table/events/Payloads.h"
#include <QObject>

class TableContext;

/// Who is there: players and referees who come, drop out and go, and who of them is speaking.
class Presence : public QObject
{
public:
    explicit Presence(TableContext& table);

private:
    void SetPlayerConnected(const QString& tag, bool isConnected);
    void SetRefereeConnected(const QString& tag, bool isConnected);
    void LeaverKicked(const Payload::Player& leaver);
    void RefereeLeaved(const Payload::Player& referee);
    void CallBackReportPlayer(const Payload::Word& result);

    TableContext& m_table;
};
