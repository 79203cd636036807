#pragma once

#include "platform/Platform.h"

namespace CloudServicesManager {

/// Reports the launch. The device stands for the player until a sign-in names the account.
inline void Start(Platform& platform)
{
    platform.SetUserId(platform.Device().id);
    platform.LogEvent(QStringLiteral("OpenApp"));
}

} // namespace CloudServicesManager
