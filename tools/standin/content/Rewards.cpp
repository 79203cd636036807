/*
 * Translates between currencies and reward tiles: Reward() makes a tile, and Credit() reads its
 * name and value back to change an account.
 */
#include "standin/content/Rewards.h"

#include "core/Literals.h"
#include "wire/records/Account.h"

#include <array>

namespace Standin {

Classes::OverallRewards Reward(Currency currency, int amount)
{
    struct Look
    {
        QString name;
        QString nameFa;
        QString frame;
    };
    // Indexed by the enum's value, so the rows must follow the order of Currency. A new currency
    // needs a row here and a larger array, or at() throws.
    static const std::array<Look, 4> looks{{{u"Coin"_s, u"سکه"_s, u"Golden"_s},
                                            {u"Gem"_s, u"الماس"_s, u"Purple"_s},
                                            {u"Life"_s, u"انرژی"_s, u"Green"_s},
                                            {u"Trophy"_s, u"کاپ"_s, u"Golden"_s}}};
    const Look& look = looks.at(static_cast<size_t>(currency));
    return {.RewardName = look.name,
            .RewardNameFa = look.nameFa,
            .ImageType = Words::ImageType::Bundle,
            .Image = u"Rewards/Icon/"_s + look.name,
            .Value = QString::number(amount),
            .FrameColor = look.frame,
            .Label = Words::RewardLabel::Normal,
            .Burst = true};
}

void Credit(Classes::User& user, const Classes::OverallRewards& reward)
{
    // The amount travels as text; toInt() gives 0 for anything that is not a number, which credits
    // nothing. The names below must match those in Reward().
    const int amount = reward.Value.toInt();
    if (reward.RewardName == u"Coin")
        user.Coin += amount;
    else if (reward.RewardName == u"Gem")
        user.Gem += amount;
    else if (reward.RewardName == u"Life")
        user.Lifes.Life += amount;
}

} // namespace Standin
