/*
 * Handles five requests that change how a player looks. Each handler works straight on the account
 * behind the peer; all but the emoji one settle on a single result word and send it back with the
 * account as it then stands. Checks come before writes, so a refusal takes no money and changes no
 * looks, except that BuyFrame drops an owned frame whose time is up. Offers and prices come from
 * the Catalogue, and Balance and Shortage decide together which currency a price means.
 */
#include "standin/social/Cosmetics.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/home/Progress.h"
#include "standin/signin/Accounts.h"
#include "wire/records/Reply.h"

#include <QRegularExpression>

namespace Standin {

namespace {

// Stands where an expiry date would stand. BuyFrame takes an expiry that does not parse as a date
// to mean that the frame does not run out.
const QString kPermanent = u"Permanent"_s;

// Gives a reference, so that callers compare and subtract through the same call. Any currency
// other than exactly "Gem" means coins.
int& Balance(Classes::User& user, const QString& currency)
{
    return currency == u"Gem" ? user.Gem : user.Coin;
}

// Has to make the same test as Balance, or the word would name a currency other than the one that
// fell short.
QString Shortage(const QString& currency)
{
    return currency == u"Gem" ? u"GemLow"_s : u"CoinLow"_s;
}

// An empty string means the name is allowed. The first check that fails gives the word, so "7" is
// LowLength and not NumericName.
QString NameRefusal(const QString& name, const Classes::User& user, Accounts& accounts)
{
    static const QRegularExpression latin(u"^[A-Za-z0-9]*$"_s);
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    if (name.size() < 2)
        return u"LowLength"_s;
    if (name.size() > 10)
        return u"HighLength"_s;
    // Case is ignored, so "Anna" cannot become "ANNA" by a rename.
    if (name.compare(user.Uname, Qt::CaseInsensitive) == 0)
        return u"SameOldName"_s;
    // The latin pattern takes digits too, so "12345" would pass without this check.
    if (digits.match(name).hasMatch())
        return u"NumericName"_s;
    if (!latin.match(name).hasMatch())
        return u"ForbiddenName"_s;
    // Names are unique regardless of case: where another player is "Anna", "anna" is refused.
    const bool taken = std::ranges::any_of(accounts.All(), [&](const Classes::User& other) {
        return &other != &user && other.Uname.compare(name, Qt::CaseInsensitive) == 0;
    });
    return taken ? u"DuplicateName"_s : QString();
}

} // namespace

Cosmetics::Cosmetics(Server& server)
    : m_server(server)
{
    server.On(u"ChangeName"_s, this, &Cosmetics::ChangeName);
    server.On(u"ChangeNormalAvatar"_s, this, &Cosmetics::ChangeNormalAvatar);
    // Both frame requests share one handler; the flag picks the catalogue list, the owned list,
    // the active frame and the reply's name.
    server.On(u"BoaAvatarFrame"_s, [this](Peer& peer, const Message& request) { BuyFrame(peer, request, false); });
    server.On(u"BoaChatFrame"_s, [this](Peer& peer, const Message& request) { BuyFrame(peer, request, true); });
    server.On(u"ChangeActiveEmoji"_s, this, &Cosmetics::ChangeActiveEmoji);
}

void Cosmetics::ChangeName(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const QString name = request.Personal(0);
    QString result = NameRefusal(name, user, m_server.Get<Accounts>());
    // The price is checked last, so a player short of gems still learns first what is wrong with
    // the name. Exactly 50 gems are enough and leave 0.
    if (result.isEmpty() && !user.FreeName && user.Gem < kRenamePrice)
        result = u"GemLow"_s;
    if (result.isEmpty()) {
        // The word and the charge both depend on FreeName, so they have to come before it is
        // cleared.
        result = user.FreeName ? u"SuccessfulFree"_s : u"Successful"_s;
        if (!user.FreeName)
            user.Gem -= kRenamePrice;
        user.FreeName = false;
        user.Uname = name;
    }
    peer.Send(u"ResultChangeName"_s, {peer.Personal(user), peer.Personal(result)});
}

// The worn picture is the part of ProfilePicture before the first comma, which is how this handler
// writes it. Asking for the worn one again is therefore answered without a charge.
void Cosmetics::ChangeNormalAvatar(Peer& peer, const Message& request)
{
    Classes::User& user = peer.User();
    const QString name = request.Personal(0);
    const QList<Classes::PurchasableAvatars>& avatars = m_server.Get<Catalogue>().additional.Avatars;
    const auto avatar = std::ranges::find(avatars, name, &Classes::PurchasableAvatars::NameEn);
    QString result;
    if (avatar == avatars.end())
        result = u"Error"_s;
    else if (user.ProfilePicture.section(u',', 0, 0) == name)
        result = u"AlreadyActive"_s;
    else if (Balance(user, Words::Text(avatar->CostType)) < avatar->Cost)
        result = Shortage(Words::Text(avatar->CostType));
    else {
        Balance(user, Words::Text(avatar->CostType)) -= avatar->Cost;
        // A chosen picture takes the place of an uploaded one.
        user.ProfilePicture = name + u",null"_s;
        result = u"Successful"_s;
    }
    peer.Send(u"ResultChangeNormalAvatar"_s, {peer.Personal(user), peer.Personal(result)});
}

void Cosmetics::BuyFrame(Peer& peer, const Message& request, bool isChat)
{
    Classes::User& user = peer.User();
    const QString name = request.Personal(0);
    const QString days = request.Personal(1);
    const Classes::AdditionalData& catalogue = m_server.Get<Catalogue>().additional;
    const QList<Classes::Frames>& frames = isChat ? catalogue.ChatFrames : catalogue.AvatarFrames;
    // References into the account: what is changed through owned and active is already in the user
    // sent at the end.
    QList<Classes::BubbleTheme>& owned = isChat ? user.Frames.CollectedChatFrame : user.Frames.CollectedAvatarFrame;
    QString& active = isChat ? user.Frames.ActiveChatFrame : user.Frames.ActiveAvatarFrame;
    const QDateTime now = m_server.clock.Now();

    const auto frame = std::ranges::find(frames, name, &Classes::Frames::Name);
    // Ownership is looked at before type and price, so a frame still running is only put on and
    // not paid for again.
    const auto kept = std::ranges::find(owned, name, &Classes::BubbleTheme::Name);
    Classes::CallBackResult reply;
    if (frame == frames.end()) {
        reply.Result = u"Error"_s;
    } else if (kept != owned.end()) {
        const QDateTime end = Dates::Parse(kept->ExpireDate);
        if (end.isValid() && end <= now) {
            // An end equal to now counts as over. Erasing makes kept invalid, so nothing after
            // this may read it. The next request no longer finds the frame among the owned and can
            // buy it anew.
            owned.erase(kept);
            if (active == name && !owned.isEmpty())
                active = owned.first().Name;
            reply.Result = u"Expired"_s;
        } else {
            active = name;
            reply.Result = u"Activated"_s;
        }
    } else if (frame->Type == Words::FrameSale::Free) {
        // A free frame joins the owned ones when first worn; later requests take the branch above.
        owned.append({name, kPermanent});
        active = name;
        reply.Result = u"Activated"_s;
    } else if (frame->Type != Words::FrameSale::Sale || !frame->Time.contains(days)) {
        // Also the answer when a sale frame is not offered for the number of days asked.
        reply.Result = u"NotForSale"_s;
    } else {
        // Time and Price run in parallel. With Time "7", "30" and Price "100,Coin", "300,Coin",
        // asking for "30" finds index 1 and costs 300 coins.
        const QString price = frame->Price.value(frame->Time.indexOf(days));
        const int amount = price.section(u',', 0, 0).toInt();
        const QString currency = price.section(u',', 1);
        if (Balance(user, currency) < amount) {
            reply.Result = Shortage(currency);
        } else {
            Balance(user, currency) -= amount;
            owned.append({name, Dates::Format(now.addDays(days.toInt()))});
            active = name;
            // Data turns the price around: "300,Coin" is reported as "Coin,300".
            reply = {.Result = u"Purchased"_s, .Data = currency + u',' + QString::number(amount)};
        }
    }
    // For an unknown frame the reply still carries the name that was asked for.
    const Classes::Frames concerned = frame != frames.end() ? *frame : Classes::Frames{.Name = name};
    peer.Send(isChat ? u"ResultBoaChatFrame"_s : u"ResultBoaAvatarFrame"_s,
              {peer.Personal(concerned), peer.Personal(reply), peer.Personal(user), peer.Personal(Dates::Format(now)),
               peer.Personal(Today(now))});
}

void Cosmetics::ChangeActiveEmoji(Peer& peer, const Message& request)
{
    Classes::UStickers& stickers = peer.User().Stickers;
    const QStringList chosen = request.Personal<QStringList>(0);
    // Only a set of collected stickers, none twice, replaces the old one.
    const bool valid = std::ranges::all_of(chosen, [&](const QString& name) {
        return stickers.CollectedStickers.contains(name) && chosen.count(name) == 1;
    });
    // An empty choice passes the check as well and clears the active stickers. No reply is sent
    // either way.
    if (valid)
        stickers.ActiveStickers = chosen;
}

} // namespace Standin
