#pragma once

#include "core/Markup.h"
#include "core/Scope.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/TextEntry.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/GameSettings.h"
#include "wire/records/Reply.h"

class Purchase;
class UIController;
struct Services;

/// A letter from an officer to every member of the alliance, with a paid push notification if he wants one.
class AllianceLetter : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TextEntry* title READ Title CONSTANT)
    Q_PROPERTY(TextEntry* text READ Text CONSTANT)
    Q_PROPERTY(bool notify READ Notify NOTIFY changed)
    /// The notification's price while it is asked for and costs anything; 0 otherwise.
    Q_PROPERTY(int price READ ShownPrice NOTIFY changed)
    /// "Gem" or "Coin".
    Q_PROPERTY(QString currency READ Currency CONSTANT)
    /// The price is in gems, which the view draws in their own colour.
    Q_PROPERTY(bool gems READ InGems CONSTANT)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)

public:
    static constexpr int kTitleLimit = 20;
    static constexpr int kTextLimit = 600;

    AllianceLetter(UIController& hub, Purchase& purchase);
    ~AllianceLetter() override;

    void OpenPanel();
    Q_INVOKABLE void ToggleNotify();
    Q_INVOKABLE void Send();

    TextEntry* Title() { return &m_title; }
    TextEntry* Text() { return &m_text; }
    bool Notify() const { return m_notify; }
    int ShownPrice() const { return m_notify ? std::max(0, Price()) : 0; }
    QString Currency() const;
    bool InGems() const { return NotifyPrice().currency == Words::Currency::Gem; }
    Classes::JoinedPrice NotifyPrice() const;
    bool IsBusy() const { return m_request.IsPending() || m_sending.IsBusy(); }

signals:
    void changed();

private:
    /// From the server's "Gem,5"; any currency but gems counts as coins.
    int Price() const;
    Task<> Post(QString title, QString text);
    void CallBackSend(const Classes::CallBackResult& result);

    Purchase& m_purchase;
    Services& m_services;
    TextEntry m_title;
    TextEntry m_text;
    PendingRequest m_request;
    bool m_notify = false;
    Scope m_sending;
};
