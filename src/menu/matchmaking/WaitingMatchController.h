#pragma once

#include "ui/layers/PanelManager.h"

struct Services;

/// The full-page search, shown when the server breaks a room up and looks for another.
class WaitingMatchController : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")

public:
    WaitingMatchController(Services& services, QObject* parent);

    void OpenPanel();
    /// Gives the search up. The server does not answer that, so the page closes at once.
    Q_INVOKABLE void ExitMatchFinder();
    void OnBackPress() override { ExitMatchFinder(); }

signals:
    void cancelled();

private:
    Services& m_services;
    Scope m_scope;
};
