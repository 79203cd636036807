#pragma once

#include "menu/shell/Purchase.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PanelManager.h"
#include "ui/rewards/ButtonController.h"
#include "wire/records/Champions.h"

#include <QVariantList>

class CharacterSaleController;
class StatusBar;
class UIController;

/// The reactions of the active champion: a card for each, a seated preview that acts the one picked, and charges
/// bought for the reactions that need them.
class ReactionsSaleController : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(ButtonController* button READ Button CONSTANT)
    Q_PROPERTY(QString champion READ Champion NOTIFY changed)
    Q_PROPERTY(QString theme READ Theme NOTIFY changed)
    /// Each {nameEn, nameFa, icon, locked, requiredLevel}.
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY changed)
    Q_PROPERTY(QString selected READ Selected NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(Markup chargeLine READ ChargeLine NOTIFY changed)
    Q_PROPERTY(bool chargeIcon READ HasChargeIcon NOTIFY changed)
    /// The reaction that the preview acts; empty while it sits idle.
    Q_PROPERTY(QString acting READ Acting NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    /// The counters on the screen, where the player spends.
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)

public:
    static constexpr std::chrono::milliseconds kPickRest{500};
    /// How long the preview acts a reaction before it sits idle again.
    static constexpr std::chrono::milliseconds kActing{2500};
    StatusBar* Status() const;

    ReactionsSaleController(UIController& hub, Purchase& purchase, CharacterSaleController& sale);
    ~ReactionsSaleController() override;

    void OpenPanel();
    Q_INVOKABLE void ClosePanel(bool isSilence = false);
    /// A card's tap: picks the reaction and acts it, unless the preview still acts another.
    Q_INVOKABLE void OnSelectReaction(const QString& nameEn);
    void OnBackPress() override { ClosePanel(false); }

    void SelectReaction(const QString& nameEn);
    void InitButton(const QString& nameEn);

    ButtonController* Button() { return &m_button; }
    QString Champion() const;
    QString Theme() const;
    QVariantList Cards() const;
    QString Selected() const { return m_selected; }
    QString Title() const;
    Markup ChargeLine() const { return m_chargeLine; }
    bool HasChargeIcon() const { return m_chargeIcon; }
    QString Acting() const { return m_acting; }
    bool IsBusy() const { return m_locked || m_request.IsPending(); }

signals:
    void changed();

private:
    const Classes::PurchasableChampionsComponent* Reaction(const QString& nameEn) const;
    void ActionChargeReaction(const QString& nameEn);
    void ResultChargeReaction(const QString& result);
    Task<> Act(QString nameEn);
    void Unlock();

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    CharacterSaleController& m_sale;
    ButtonController m_button;
    PendingRequest m_request;
    QString m_selected = QStringLiteral("Sitting Like");
    Markup m_chargeLine;
    bool m_chargeIcon = false;
    QString m_acting;
    bool m_locked = false;
    Scope m_acts;
    Scope m_flows;
};
