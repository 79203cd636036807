#pragma once

#include "menu/shell/Purchase.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PanelManager.h"
#include "ui/rewards/ButtonController.h"
#include "wire/records/Champions.h"

#include <QSet>
#include <QVariantList>

class CharacterSaleController;
class ChampionShowcase;
class StatusBar;
class UIController;

/// The themes of the champion on the champion screen: a card for each, the champion on the stage in the theme
/// picked, and one price button that buys or wears it. Closing puts the worn theme back on the stage.
class ThemesSaleController : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(ChampionShowcase* stage READ Stage CONSTANT)
    Q_PROPERTY(ButtonController* button READ Button CONSTANT)
    /// Each {nameEn, nameFa, picture, locked, access (markup), worn}.
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY changed)
    Q_PROPERTY(QString showingTheme READ ShowingTheme NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(int glows READ Glows NOTIFY glowed)
    /// The counters on the screen, where the player spends.
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)

public:
    ThemesSaleController(UIController& hub, Purchase& purchase, CharacterSaleController& sale);
    ~ThemesSaleController() override;
    StatusBar* Status() const;

    /// The champion screen's package: the champion and the theme it wears.
    void Prepare(const QString& champion, const QString& activeTheme);
    void OpenPanel();
    Q_INVOKABLE void ClosePanel(bool isSilence = false);
    Q_INVOKABLE void SelectTheme(const QString& themeNameEn);
    void OnBackPress() override { ClosePanel(false); }

    /// The price button for a theme.
    void InitButton(const QString& themeNameEn);

    ChampionShowcase* Stage();
    ButtonController* Button() { return &m_button; }
    QVariantList Cards() const;
    QString ShowingTheme() const { return m_showingTheme; }
    QString ActiveTheme() const { return m_activeTheme; }
    QString Title() const;
    bool IsBusy() const { return m_locked || m_request.IsPending(); }
    int Glows() const { return m_glows; }

signals:
    void changed();
    void glowed();

private:
    const Classes::PurchasableChampionsComponent* Theme(const QString& nameEn) const;
    QString NameFa(const QString& nameEn) const;
    /// Paid for with `price` in `currency` when more than 0.
    void Request(const QString& method, const QString& theme, Words::Currency currency = Words::Currency::Unknown,
                 int price = 0);
    void ResultBuyTheme(const QString& result);
    void ResultEnableTheme(const QString& result);
    Task<> ShowTheme(QString theme);
    Task<> ReloadThemes();
    void Glow();
    void Unlock();

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    CharacterSaleController& m_sale;
    ButtonController m_button;
    PendingRequest m_request;
    QString m_champion;
    QString m_activeTheme;
    QString m_showingTheme;
    /// Themes that the server said can no longer be bought, until the catalogue comes again.
    QSet<QString> m_notForSale;
    bool m_locked = false;
    int m_glows = 0;
    Scope m_flows;
};
