#pragma once

#include "table/events/Payloads.h"
#include <QObject>

class TableContext;
class ToastController;

/// Lights the seats of those who speak, and clicks while `owner` lives when a seat's profile is asked for.
void FollowSeats(TableContext& table, QObject& owner);
/// The toast of the answer to a report made at the table; a word it does not list shows none.
void AnswerReport(ToastController& toasts, const Payload::Word& result);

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

    TableContext& m_table;
};
