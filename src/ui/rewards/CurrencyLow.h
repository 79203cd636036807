#pragma once

#include "core/Await.h"
#include "ui/layers/PopupManager.h"

/// Tells the player that he is short of coins, gems or energy, and offers the shop.
class CurrencyLow : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString currency READ Currency NOTIFY contentChanged)
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    Q_PROPERTY(QString detail READ Detail NOTIFY contentChanged)
    Q_PROPERTY(bool shopAvailable READ IsShopAvailable NOTIFY contentChanged)

public:
    explicit CurrencyLow(LayerStack& layers, QObject* parent = nullptr);

    /// `type` is "Coin", "Gem" or "Life"; any other shows nothing. `confirmAction` runs after the shop was asked for.
    void ShowLowCurrency(const QString& type, Action confirmAction = {});
    /// ShowLowCurrency as a wait: true once the shop was asked for, false when the player declined or the type is
    /// unknown.
    Task<bool> Offer(QString type);
    /// Without a shop the button only closes the popup.
    void SetShopAvailable(bool available);

    Q_INVOKABLE void Confirm();

    /// "Not enough" of that currency; empty for one that is not coins, gems or energy.
    static QString TitleOf(const QString& type);

    QString Currency() const { return m_currency; }
    QString Title() const;
    QString Detail() const;
    bool IsShopAvailable() const { return m_shopAvailable; }

signals:
    void contentChanged();
    void shopRequested(int tab);

private:
    QString m_currency;
    Action m_confirmAction;
    Completion<bool> m_offer;
    bool m_confirmed = false;
    bool m_shopAvailable = false;
};
