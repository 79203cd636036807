#pragma once

#include "wire/records/Rewards.h"

namespace Classes {
struct User;
}

namespace Standin {

enum class Currency { Coin, Gem, Life, Trophy };

/// The tile of an amount of a currency.
Classes::OverallRewards Reward(Currency currency, int amount);

/// Adds a coin, gem or energy reward to the account. Trophies go through AddTrophies(), which knows the leagues.
void Credit(Classes::User& user, const Classes::OverallRewards& reward);

} // namespace Standin
