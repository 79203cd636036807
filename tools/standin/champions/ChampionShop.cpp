/*
 * Answers the players' requests about champions, their themes and their reactions by changing the
 * account and sending it back with a result word. A request passes its checks in turn, each with
 * its own refusal, and payment comes last, so a refused player pays nothing. Shelve takes
 * champions from locked to unlocked and Collect makes them collected, the state that upgrading and
 * activating need. Activating also writes the name into the account's Character, which the theme
 * and reaction requests work on, since they carry only the name of the theme or reaction.
 */
#include "standin/champions/ChampionShop.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"

namespace Standin {

namespace {

const QString kPermanent = u"Permanent"_s;

// Null when the account has no record of that name. The pointer leads into user.Champions itself,
// so changes through it change the account, and appending to that list may leave it dangling.
Classes::ChampionDetails* Owned(Classes::User& user, const QString& name)
{
    const auto found = std::ranges::find(user.Champions, name, &Classes::ChampionDetails::NameEN);
    return found == user.Champions.end() ? nullptr : &*found;
}

/// Takes the price from the account; false, and nothing taken, when it falls short. Anything but coins is gems.
bool Pay(Classes::User& user, const QString& currency, int price)
{
    // A reference, so that the subtraction below lands in the account. A price equal to the
    // balance passes: 50 gems pay for a cost of 50 and leave 0.
    int& balance = currency == u"Coin" ? user.Coin : user.Gem;
    if (balance < price)
        return false;
    balance -= price;
    return true;
}

QString ShortWord(const QString& currency)
{
    return currency == u"Coin" ? u"CoinLow"_s : u"GemLow"_s;
}

/// Adds the reactions that the champion's level now reaches, empty of charges.
void ReachReactions(Classes::ChampionDetails& owned, const Classes::Champions& champion)
{
    for (const Classes::PurchasableChampionsComponent& reaction : champion.ReActions) {
        // A reaction already held is passed over, so its charges survive a level-up. With
        // reactions that require levels 1 and 3, collecting gives the first, and the step from
        // level 2 to 3 appends the second.
        const bool held = std::ranges::find(owned.CollectedReAction, reaction.NameEn,
                                            &Classes::ChampReActionItem::Name) != owned.CollectedReAction.end();
        if (!held && reaction.RequiredLevel <= owned.Level)
            owned.CollectedReAction.append({reaction.NameEn, 0});
    }
}

} // namespace

ChampionShop::ChampionShop(Server& server)
    : m_server(server)
{
    server.On(u"BuyChampion"_s, this, &ChampionShop::BuyChampion);
    server.On(u"UpgradeChampion"_s, this, &ChampionShop::UpgradeChampion);
    server.On(u"ActivateChampion"_s, this, &ChampionShop::ActivateChampion);
    server.On(u"BuyChampionTheme"_s, this, &ChampionShop::BuyChampionTheme);
    server.On(u"EnableChampionTheme"_s, this, &ChampionShop::EnableChampionTheme);
    server.On(u"ChargeChampionReaction"_s, this, &ChampionShop::ChargeChampionReaction);
}

void ChampionShop::Shelve(Classes::User& user, const QList<Classes::Champions>& roster)
{
    for (const Classes::Champions& champion : roster) {
        if (champion.Gender != user.Gender)
            continue;
        Classes::ChampionDetails* owned = Owned(user, champion.NameEN);
        const bool opens =
            champion.AccessType == Words::AccessType::Level && user.Level.Level >= champion.LevelRequired;
        if (!owned) {
            user.Champions.append({.Position = champion.Position,
                                   .NameEN = champion.NameEN,
                                   .Status = Words::Ownership::Locked,
                                   .Side = champion.Side,
                                   .Rank = champion.Rank});
            owned = &user.Champions.last();
        }
        // Only a locked record changes, so repeated calls neither reset a collected champion nor
        // lock one again. With LevelRequired 5, a player at level 4 gets a locked record, and the
        // first call at level 5 unlocks it.
        if (owned->Status == Words::Ownership::Locked && opens)
            owned->Status = Words::Ownership::UnLocked;
    }
}

void ChampionShop::Collect(Classes::ChampionDetails& owned, const Classes::Champions& champion)
{
    owned.Status = Words::Ownership::Collected;
    owned.Level = 1;
    owned.Cards = 0;
    owned.CollectedThemes = {{champion.Themes.value(0).NameEn, Words::InUse::Enable, kPermanent}};
    // The level must be set and the list emptied before ReachReactions, which reads the level and
    // skips whatever is already listed.
    owned.CollectedReAction.clear();
    ReachReactions(owned, champion);
}

const Classes::Champions* ChampionShop::Find(const QString& name) const
{
    const QList<Classes::Champions>& roster = m_server.Get<Catalogue>().champions;
    const auto found = std::ranges::find(roster, name, &Classes::Champions::NameEN);
    return found == roster.end() ? nullptr : &*found;
}

void ChampionShop::BuyChampion(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto reply = [&](const QString& word) {
        peer.Send(u"ResultBuyChampion"_s, {peer.Personal(word), peer.Personal(user)});
    };
    const Classes::Champions* champion = Find(request.Personal(0));
    if (!champion)
        return reply(u"x02BC_ECNF"_s);
    // Brings the records up to the player's present level, so that a champion just come within
    // reach can be bought. It must precede Owned, as it may append to the list that Owned points
    // into.
    Shelve(user, m_server.Get<Catalogue>().champions);
    Classes::ChampionDetails* owned = Owned(user, champion->NameEN);
    if (!owned)
        return reply(u"x01BC_EUNF"_s);
    // Turns away the locked and the already collected alike, so a second purchase can't charge
    // again or put the level back to 1 through Collect.
    if (owned->Status != Words::Ownership::UnLocked)
        return reply(u"x03BC_EUU"_s);
    if (!Pay(user, u"Gem"_s, champion->ChampionCost))
        return reply(u"GemLow"_s);
    Collect(*owned, *champion);
    reply(u"Successful"_s);
}

void ChampionShop::UpgradeChampion(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto reply = [&](const QString& word) {
        peer.Send(u"ResultUpgradeChampion"_s, {peer.Personal(word), peer.Personal(user)});
    };
    const Classes::Champions* champion = Find(request.Personal(0));
    if (!champion)
        return reply(u"x04UC_CNF"_s);
    Classes::ChampionDetails* owned = Owned(user, champion->NameEN);
    if (!owned || owned->Status != Words::Ownership::Collected)
        return reply(u"x01UC_EUUC"_s);
    // The entry for a level holds the price of leaving it: at level 3, the entry with Level 3 is
    // paid to reach 4. A missing entry is answered like the maximum level, and must be caught
    // before step is read.
    const auto step =
        std::ranges::find(champion->CardForEachLevel, owned->Level, &Classes::ChampionsLevelUpValues::Level);
    if (owned->Level >= champion->MaxLevel || step == champion->CardForEachLevel.end())
        return reply(u"x03UC_EC"_s);
    if (owned->Cards < step->RequiredCard)
        return reply(u"CardLow"_s);
    if (!Pay(user, Words::Text(step->CostType), step->UpgradeCost))
        return reply(ShortWord(Words::Text(step->CostType)));
    // Spare cards carry over: 25 held against 20 required leave 5. The level has to rise before
    // ReachReactions looks at it.
    owned->Cards -= step->RequiredCard;
    ++owned->Level;
    user.Level.Decimal += step->RewardXp;
    ReachReactions(*owned, *champion);
    reply(u"Successful"_s);
}

void ChampionShop::ActivateChampion(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto reply = [&](const QString& word) {
        peer.Send(u"ResultActivateChampion"_s, {peer.Personal(word), peer.Personal(user)});
    };
    const Classes::Champions* champion = Find(request.Personal(0));
    if (!champion)
        return reply(u"x01AC_ECNF"_s);
    Classes::ChampionDetails* owned = Owned(user, champion->NameEN);
    if (!owned || owned->Status != Words::Ownership::Collected)
        return reply(u"ChampionIsNotCollected"_s);
    // Rewrites every record, so that the champion active until now loses that state in the same
    // pass.
    for (Classes::ChampionDetails& each : user.Champions)
        each.State = each.NameEN == champion->NameEN ? Words::InUse::Active : Words::InUse::Unknown;
    user.Character = champion->NameEN;
    reply(u"Successful"_s);
}

void ChampionShop::BuyChampionTheme(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto reply = [&](const QString& word) {
        peer.Send(u"ResultBuyChampionTheme"_s, {peer.Personal(word), peer.Personal(user)});
    };
    const Classes::Champions* champion = Find(user.Character);
    Classes::ChampionDetails* owned = Owned(user, user.Character);
    if (!champion || !owned)
        return reply(u"x01BCT_EUUCG"_s);
    const QString name = request.Personal(0);
    const auto theme = std::ranges::find(champion->Themes, name, &Classes::PurchasableChampionsComponent::NameEn);
    if (theme == champion->Themes.end())
        return reply(u"CantFindTheme"_s);
    if (std::ranges::find(owned->CollectedThemes, name, &Classes::ChampThemeItem::Name) != owned->CollectedThemes.end())
        return reply(u"AlreadyPurchased"_s);
    // Themes with the event currency are refused ahead of Pay, which would take their cost from
    // the gems.
    if (theme->CostType == Words::Currency::Event || owned->Level < theme->RequiredLevel)
        return reply(u"ThemeIsNotPurchasable"_s);
    if (!Pay(user, Words::Text(theme->CostType), theme->Cost))
        return reply(ShortWord(Words::Text(theme->CostType)));
    // Stored disabled, so the theme in use stays on until EnableChampionTheme is asked for this
    // one.
    owned->CollectedThemes.append({name, Words::InUse::Disable, kPermanent});
    reply(u"Successful"_s);
}

void ChampionShop::EnableChampionTheme(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto reply = [&](const QString& word) {
        peer.Send(u"ResultEnableChampionTheme"_s, {peer.Personal(word), peer.Personal(user)});
    };
    Classes::ChampionDetails* owned = Owned(user, user.Character);
    if (!owned)
        return reply(u"x02CECT_EUU"_s);
    const QString name = request.Personal(0);
    // Checked before the loop, since an unknown name would match nothing there and leave every
    // theme disabled.
    if (std::ranges::find(owned->CollectedThemes, name, &Classes::ChampThemeItem::Name) == owned->CollectedThemes.end())
        return reply(u"UserHaveNotThisTheme"_s);
    for (Classes::ChampThemeItem& each : owned->CollectedThemes)
        each.Status = each.Name == name ? Words::InUse::Enable : Words::InUse::Disable;
    reply(u"Successful"_s);
}

void ChampionShop::ChargeChampionReaction(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const auto reply = [&](const QString& word) {
        peer.Send(u"ResultChargeChampionReaction"_s, {peer.Personal(word), peer.Personal(user)});
    };
    const Classes::Champions* champion = Find(user.Character);
    Classes::ChampionDetails* owned = Owned(user, user.Character);
    const QString name = request.Personal(0);
    // Without a champion there is no list to search, so an empty iterator stands in; the test
    // below looks at champion first and so never compares it.
    const auto reaction =
        champion ? std::ranges::find(champion->ReActions, name, &Classes::PurchasableChampionsComponent::NameEn)
                 : QList<Classes::PurchasableChampionsComponent>::const_iterator{};
    if (!champion || !owned || reaction == champion->ReActions.end())
        return reply(u"x03CCT_ECRNF"_s);
    const auto held = std::ranges::find(owned->CollectedReAction, name, &Classes::ChampReActionItem::Name);
    if (held == owned->CollectedReAction.end())
        return reply(u"UserHaveNotThisReaction"_s);
    if (!Pay(user, Words::Text(reaction->CostType), reaction->Cost))
        return reply(ShortWord(Words::Text(reaction->CostType)));
    // Charges add up, with no ceiling here: two in a row on an empty reaction give 5, then 10.
    held->Charge += kChargeUses;
    reply(u"Successful"_s);
}

} // namespace Standin
