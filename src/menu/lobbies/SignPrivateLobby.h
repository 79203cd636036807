#pragma once

#include "ui/layers/PopupManager.h"
#include "wire/records/Rooms.h"

class PendingRequest;
struct Services;

/// Asks for the password of a locked lobby, and stays open until the server has answered.
class SignPrivateLobby : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lobby browser")
    Q_PROPERTY(QString creator READ Creator NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password NOTIFY changed)

public:
    SignPrivateLobby(Services& services, const PendingRequest& request, QObject* parent);

    void OpenPanel(const Classes::LobbyDisplayInformation& information);
    Q_INVOKABLE void ConfirmAction();

    QString Creator() const { return m_lobby.CreatorData.UserName; }

    QString password;

signals:
    void changed();
    /// The password matches the lobby's digest.
    void accepted(const QString& roomId, const QString& digits);

private:
    Services& m_services;
    const PendingRequest& m_request;
    Classes::LobbyDisplayInformation m_lobby;
};
