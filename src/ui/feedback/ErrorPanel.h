#pragma once

#include "core/Markup.h"

#include <QObject>

#include <optional>

class ErrorPopup;

/// The full-screen connection-error page with its reconnect button.
class ErrorPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)
    Q_PROPERTY(QString title READ Title NOTIFY shown)
    Q_PROPERTY(Markup details READ Details NOTIFY shown)

public:
    explicit ErrorPanel(ErrorPopup& popup, QObject* parent = nullptr);

    /// Shows the page, or, while the error popup is up, once that closes. The first error wins.
    void SetUpError(const QString& title, const Markup& details);
    /// The page with the usual advice to check the connection.
    void ShowNetworkError();
    Q_INVOKABLE void ReConnect();
    /// Hides the page, and forgets one that is waiting.
    void DisErrorPage();

    bool IsActive() const { return m_active; }
    QString Title() const { return m_error.title; }
    Markup Details() const { return m_error.details; }

signals:
    void activeChanged();
    /// The page has come up: voice is to end, and the player counts as disconnected.
    void shown();
    void reconnectRequested();

private:
    struct Error
    {
        QString title;
        Markup details;
    };
    void ShowPending();

    ErrorPopup& m_popup;
    Error m_error;
    std::optional<Error> m_pending;
    bool m_active = false;
};
