/*
 * Shows packs of gems, coins and energy in three lists that the view reads as properties. Opening
 * the panel asks the server for the packs when no list is filled; `CreateShop` takes the three
 * texts, has `Packs` cut them into maps and ends the loading. The lists stay in the object, so
 * once filled they show at a later opening without a request. A new list, new packs or a new
 * loading flag all go out through the one signal `changed`.
 */
#include "menu/shop/PanelShops.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"

PanelShops::PanelShops(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/shop/PackListsView.qml"))
    , m_services(hub.services)
{
    hub.Register(
        MenuScreen::PackLists, [this] { OpenPanel(); }, this);
}

PanelShops::~PanelShops()
{
    Retire();
}

QString PanelShops::Persian(Words::ProductType type, int index)
{
    // Gem names run from the largest hoard to the smallest and coin names the other way, so one
    // index means a different size in each. `value` gives an empty name past the end, as for a
    // fourth energy pack, where `[]` would read out of range.
    static const QStringList gems{u"خزانه الماس"_s, u"صندوقچه الماس"_s, u"بشکه الماس"_s,
                                  u"کیسه الماس"_s,  u"یک مشت الماس"_s,  u"یک ذره الماس"_s};
    static const QStringList coins{u"یک ذره سکه"_s, u"یک مشت سکه"_s,  u"کیسه سکه"_s,
                                   u"بشکه سکه"_s,   u"صندوقچه سکه"_s, u"خزانه سکه"_s};
    static const QStringList lives{u"بسته انرژی 1"_s, u"بسته انرژی 2"_s, u"بسته انرژی 3"_s};
    switch (type) {
    case Words::ProductType::Gem:
        return gems.value(index);
    case Words::ProductType::Coin:
        return coins.value(index);
    case Words::ProductType::Life:
        return lives.value(index);
    case Words::ProductType::Banner:
    case Words::ProductType::Supply:
    case Words::ProductType::Unknown:
        break;
    }
    return {};
}

void PanelShops::OpenPanel()
{
    Open();
    // One filled list is enough to skip the request. While all three are empty, each opening asks
    // again.
    if (m_gems.isEmpty() && m_coins.isEmpty() && m_lives.isEmpty()) {
        m_loading = true;
        emit changed();
        m_services.connection.Send("GetShops");
    }
}

void PanelShops::CreateShop(const QString& gemItems, const QString& coinItems, const QString& lifeItems)
{
    m_gems = Packs(gemItems, Words::ProductType::Gem);
    m_coins = Packs(coinItems, Words::ProductType::Coin);
    m_lives = Packs(lifeItems, Words::ProductType::Life);
    m_loading = false;
    emit changed();
}

QVariantList PanelShops::Packs(const QString& items, Words::ProductType type)
{
    QVariantList packs;
    const QStringList entries = items.split(u';', Qt::SkipEmptyParts);
    // `index` counts skipped entries too: if the second of three is short, the third keeps index
    // 2, and with it its name and badge.
    for (int index = 0; index < entries.size(); ++index) {
        const QStringList fields = entries.at(index).split(u',');
        // A line that is not whole says nothing that can be shown.
        if (fields.size() < 4)
            continue;
        QString price = fields.at(3).trimmed();
        bool isNumber = false;
        // A gem price of 12000 becomes 12,000. A price that is not a number stays as it was sent,
        // and so does the price of a coin or energy pack.
        const qint64 amount = Utility::ToLatinDigits(price).toLongLong(&isNumber);
        const bool gems = type == Words::ProductType::Gem;
        if (gems && isNumber)
            price = Utility::GroupDigits(amount);
        QString badge;
        if (gems && index == 5)
            badge = u"بهترین"_s;
        else if (gems && index == 2)
            badge = u"محبوب ترین"_s;
        packs.append(QVariantMap{{u"type"_s, fields.at(0)},
                                 {u"key"_s, fields.at(1)},
                                 {u"text"_s, fields.at(2)},
                                 {u"price"_s, price},
                                 {u"name"_s, Persian(type, index)},
                                 {u"badge"_s, badge},
                                 {u"index"_s, index}});
    }
    return packs;
}

void PanelShops::Goto(int list)
{
    // Checked here as well as in `GotoFromLobby`, so that a tap on the list already shown, or a
    // number outside the three lists, makes no sound.
    if (list == m_list || list < Gems || list > Lives)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonShop);
    GotoFromLobby(list);
}

void PanelShops::GotoFromLobby(int list)
{
    if (list == m_list || list < Gems || list > Lives)
        return;
    m_list = list;
    emit changed();
}
