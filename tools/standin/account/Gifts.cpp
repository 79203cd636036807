/*
 * Fills the game's news into the catalogue's settings once, at construction, and redeems gift
 * codes. A redeemed code credits the player's account directly, and the answer carries both the
 * account and a list of the rewards.
 */
#include "standin/account/Gifts.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Peer.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Rewards.h"
#include "wire/Json.h"
#include "wire/records/Account.h"
#include "wire/records/Reply.h"

namespace Standin {

Gifts::Gifts(Server& server)
    : m_server(server)
{
    const QDateTime now = server.clock.Now();
    // Dates are counted back from the server's clock at start: ago(0, 3) is three hours earlier,
    // ago(65, 0) sixty-five days.
    const auto ago = [&](qint64 days, qint64 hours) {
        return Dates::Format(now.addDays(-days).addSecs(-hours * 3600));
    };
    server.Get<Catalogue>().settings.GameNews = {
        {.Id = u"news-3"_s,
         .SubmitDate = ago(0, 3),
         .Message =
             u"فصل جدید <color=#FFE326>بازی امتیازی</color> شروع شد؛ جام‌ها از صفر!"_s},
        {.Id = u"news-2"_s,
         .SubmitDate = ago(9, 0),
         .Message = u"سناریوی <b>تکاور</b> به بازی اضافه شد. با دوستانت امتحانش کن."_s},
        {.Id = u"news-1"_s,
         .SubmitDate = ago(65, 0),
         .Message = u"با کد هدیه <color=#FFE326>VUSK1405</color> جایزه‌ی خوش‌آمد بگیر."_s},
    };
    server.On(u"GiftCode"_s, this, &Gifts::GiftCode);
}

void Gifts::GiftCode(Peer& peer, const Message& request)
{
    // Spaces around the code and its case don't matter: " vusk1405 " matches.
    const QString code = request.Personal(0).trimmed().toUpper();
    Classes::User& user = peer.User();
    Classes::CallBackResult result{u"InvalidGiftCode"_s};
    if (code == kExpiredCode) {
        result.Result = u"Expired"_s;
    } else if (code == kGiftCode && m_redeemed.contains(user.Tag)) {
        // This test must come before the plain match below, which would otherwise pay the same
        // player again.
        result.Result = u"AlreadyUsed"_s;
    } else if (code == kGiftCode) {
        m_redeemed.insert(user.Tag);
        const QList<Classes::OverallRewards> rewards{Reward(Currency::Coin, 500), Reward(Currency::Gem, 20),
                                                     Reward(Currency::Life, 2)};
        for (const Classes::OverallRewards& reward : rewards)
            Credit(user, reward);
        result = {u"Successful"_s, Json::Write(rewards)};
    }
    // The account goes out on a refusal too, then with its balances unchanged.
    peer.Send(u"ResultGiftCode"_s, {peer.Personal(user), peer.Personal(result)});
}

} // namespace Standin
