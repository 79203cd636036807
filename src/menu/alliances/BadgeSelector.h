#pragma once

#include "core/Scope.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Alliance.h"

class Purchase;
class UIController;

/// The badges of the catalogue in a grid, the current one first. For a new alliance the choice goes back to the
/// form; an existing alliance buys the chosen badge here.
class BadgeSelector : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the alliance's form")
    /// Cards: name, address, price, currency, coins (the price is not in gems), paid, focused.
    Q_PROPERTY(CardList* cells READ Cells CONSTANT)
    Q_PROPERTY(QString focused READ Focused NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)

public:
    BadgeSelector(UIController& hub, Purchase& purchase, QObject* parent = nullptr);
    ~BadgeSelector() override;

    /// `isNewAlliance` shows no prices and only reports the choice.
    void OpenFor(const Classes::AllianceBadges& active, bool isNewAlliance);
    Q_INVOKABLE void Select(const QString& name);
    Q_INVOKABLE void Confirm();

    CardList* Cells() { return &m_cells; }
    QString Focused() const { return m_focused.NameEn; }
    bool IsBusy() const { return m_confirming.IsBusy() || m_request.IsPending(); }

    /// Badges that can be drawn, in catalogue order.
    static QList<Classes::AllianceBadges> Shown(const QList<Classes::AllianceBadges>& catalogue);

signals:
    void changed();
    /// A new alliance's choice.
    void chosen(const Classes::AllianceBadges& badge);

private:
    void Fill(const QString& first);
    Task<> Buy(Classes::AllianceBadges badge);

    UIController& m_hub;
    Purchase& m_purchase;
    CardList m_cells{this};
    Classes::AllianceBadges m_focused;
    PendingRequest m_request;
    Scope m_confirming;
    bool m_isNewAlliance = false;
};
