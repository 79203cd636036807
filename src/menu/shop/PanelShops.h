#pragma once

#include "ui/layers/PanelManager.h"
#include "wire/Words.h"

#include <QVariantList>

class UIController;
struct Services;

/// The earlier pack lists of gems, coins and energy, each pack a line of text from the server. The shop's tabs
/// took their place; a developer setting still opens them from the shop.
class PanelShops : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// 0 gems, 1 coins, 2 energy.
    Q_PROPERTY(int list READ List NOTIFY changed)
    /// Each {type, key, text, price, name, badge}.
    Q_PROPERTY(QVariantList gemPacks READ GemPacks NOTIFY changed)
    Q_PROPERTY(QVariantList coinPacks READ CoinPacks NOTIFY changed)
    Q_PROPERTY(QVariantList lifePacks READ LifePacks NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)

public:
    enum Lists { Gems, Coins, Lives };
    Q_ENUM(Lists)

    explicit PanelShops(UIController& hub);
    ~PanelShops() override;

    /// The Persian name of a pack by its type and place; empty for any other.
    static QString Persian(Words::ProductType type, int index);

    void OpenPanel();
    /// The packs from three texts: entries apart by ";", fields of an entry by ",": type, key, text, price.
    void CreateShop(const QString& gemItems, const QString& coinItems, const QString& lifeItems);

    /// A switch that sounds; `FromLobby` switches in silence.
    Q_INVOKABLE void Goto(int list);
    void GotoFromLobby(int list);

    int List() const { return m_list; }
    QVariantList GemPacks() const { return m_gems; }
    QVariantList CoinPacks() const { return m_coins; }
    QVariantList LifePacks() const { return m_lives; }
    bool IsLoading() const { return m_loading; }

signals:
    void changed();

private:
    static QVariantList Packs(const QString& items, Words::ProductType type);

    Services& m_services;
    int m_list = Gems;
    QVariantList m_gems;
    QVariantList m_coins;
    QVariantList m_lives;
    bool m_loading = false;
};
