#pragma once

#include "core/Await.h"
#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

#include <optional>

/// The shared notice and confirm dialog. While it or the error page is up, further requests are dropped,
/// except those made with Insist.
class ErrorPopup : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    Q_PROPERTY(Markup details READ Details NOTIFY contentChanged)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY contentChanged)

public:
    struct Request
    {
        QString title = {};
        Markup details = {};
        /// Empty for the usual caption.
        QString btnTitle = {};
        Action confirmAction = {};
        /// Run by the close button, the dim and the back key.
        Action cancelAction = {};
        /// Otherwise the popup stays after a confirm, and takes the next one a second later.
        bool autoClose = true;
        bool isSilence = false;
    };

    explicit ErrorPopup(LayerStack& layers, QObject* parent = nullptr);

    void SetUpErrorPopup(const QString& title, const Markup& details, bool needReconnect = false,
                         const QString& btnTitle = {});
    /// The actions may outlive the caller: guard what they capture with a QPointer.
    void SetupConfirmPopupWithSa(const QString& title, const Markup& details, const QString& btnTitle = {},
                                 Action confirmAction = {}, Action cancelAction = {}, bool autoClose = true,
                                 bool isSilence = false);
    /// For what the player must not miss: shown now, or as soon as the screen is free.
    void Insist(Request request);
    /// The confirm dialog as a question: true when confirmed, false when cancelled, closed by anyone else, or not
    /// shown at all because the popup or the error page was taken. The request's own actions run as well.
    Task<bool> Ask(Request request);
    void ClosePopup();

    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();
    void OnBackPress() override { Cancel(); }
    bool SurvivesCloseAll() const override { return true; }

    bool IsActive() const { return m_active; }
    /// Set while the error page is up.
    void SetBlocked(bool blocked);

    QString Title() const { return m_request.title; }
    Markup Details() const { return m_request.details; }
    QString ButtonText() const;

signals:
    void activeChanged();
    void contentChanged();
    void reconnectRequested();

private:
    bool Show(Request request);
    void Present();
    void ShowInsisted();

    Request m_request;
    std::optional<Request> m_afterClose;
    QList<Request> m_insisted;
    /// The answer to the active request, when it was asked.
    std::optional<Completion<bool>> m_answer;
    bool m_active = false;
    bool m_blocked = false;
    bool m_resting = false;
    Scope m_restTimer;
};
