#pragma once

#include <QObject>

class Message;
struct Services;

/// Tells the player what happens to the connection and what the server announces, in whichever scene.
class ConnectionNotices : public QObject
{
public:
    explicit ConnectionNotices(Services& services);

private:
    void FollowConnection();
    void RegisterDisconnectOrders();
    void RegisterToasts();
    void OnReportResult(const Message& message);

    Services& m_services;
};
