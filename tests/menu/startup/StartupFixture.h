#pragma once

#include "menu/startup/LobbyBridgePanel.h"
#include "support/ClientFixture.h"
#include "ui/Shell.h"

/// A client on its start-up scene.
class StartupFixture : public ClientFixture
{
protected:
    /// Starts the client, answers its handshake, and waits until the verdict has taken effect.
    void Launch(const Classes::CallBackResult& verdict)
    {
        client.Start();
        hub.Accept();
        ClearSent();
        ReceiveVerdict(verdict);
        clock.Advance(5s);
    }

    LobbyBridgePanel& Bridge() const { return *SceneAs<LobbyBridgePanel>(); }

    /// The latest request for `method`.
    Classes::LogRegData LastRequest(const char* method = "CheckPlayers") const
    {
        const QList<Message> requests = Sent(method);
        return requests.isEmpty() ? Classes::LogRegData{} : requests.last().Personal<Classes::LogRegData>(0);
    }

    void ConfirmPopup()
    {
        services.errorPopup.Confirm();
        clock.Advance(1s);
    }
    void CancelPopup()
    {
        services.errorPopup.Cancel();
        clock.Advance(1s);
    }
};
