#pragma once

#include "core/Literals.h"
#include "wire/records/Rewards.h"

/// A reward line with its built-in picture, marked to fly.
inline Classes::OverallRewards Reward(const QString& name, const QString& value)
{
    return {.RewardName = name,
            .ImageType = Words::ImageType::Bundle,
            .Image = u"Rewards/Icon/"_s + name,
            .Value = value,
            .Burst = true};
}
