#pragma once

#include <QObject>

class TableContext;

/// What a listener's buttons send: a challenge request, the talker's acceptance on his seat, and reactions, which
/// share one cool-down with the challenge.
class ListenerActions : public QObject
{
public:
    explicit ListenerActions(TableContext& table);

private:
    void SendChallengeRequest();
    void AcceptChallenge(const QString& challengerTag);
    void OpenReActionsPanel();
    void SendReAction(const QString& reActName);
    void CoolDown();

    TableContext& m_table;
};
