#pragma once

#include "core/Scope.h"
#include "menu/statusbar/StatusBar.h"
#include "ui/layers/PanelManager.h"

#include <QVariantList>

class CharacterSaleController;
class Purchase;
struct Services;
class UIController;

/// The champion collection: a card for each champion of the player's gender, in catalogue order, locked by level
/// or for events, and the lock breaking when the server says that one was unlocked.
class CharacterBox : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// Each {nameEn, nameFa, picture, rank, citizen, card: "open", "level" or "event", unlockCost, chip (the caption
    /// beneath it), active}.
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY changed)
    /// The card whose lock breaks now, and the step: 1 shaking, 2 breaking.
    Q_PROPERTY(QString breaking READ Breaking NOTIFY changed)
    Q_PROPERTY(int breakStep READ BreakStep NOTIFY changed)
    /// The counters on the screen, where the player spends.
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)

public:
    static constexpr std::chrono::milliseconds kShakeDelay{500};
    static constexpr std::chrono::milliseconds kShake{2000};
    static constexpr std::chrono::milliseconds kBreak{2000};
    StatusBar* Status() const;

    CharacterBox(UIController& hub, Purchase& purchase, CharacterSaleController& sale);
    ~CharacterBox() override;

    void OpenPanel();
    Q_INVOKABLE void Tap(const QString& nameEn);

    bool IsLoading() const { return m_loading; }
    QVariantList Cards() const;
    QString Breaking() const { return m_breaking; }
    int BreakStep() const { return m_breakStep; }

signals:
    void changed();

private:
    void ResultUnlock(const QString& result, const QString& unlockedChampName);
    Task<> BreakLock(QString nameEn);

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    CharacterSaleController& m_sale;
    bool m_loading = false;
    QString m_breaking;
    int m_breakStep = 0;
    Scope m_breaks;
};
