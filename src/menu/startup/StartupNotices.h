#pragma once

#include "ui/feedback/ErrorPopup.h"

struct Services;

namespace Classes {
struct CallBackResult;
struct GameSettingsClass;
struct Version;
} // namespace Classes

/// The popups with which the server holds up or ends start-up.
namespace StartupNotices {

enum class VersionState { Current, Outdated, Refused };

/// A version above every latest one is refused unless it is authorized.
VersionState CheckVersion(const Classes::Version& versions, int versionCode);

ErrorPopup::Request InvalidVersion(Services& services);
/// Has no cancel action: the caller's goes on with start-up.
ErrorPopup::Request OptionalUpdate(Services& services, const Classes::GameSettingsClass& settings);
ErrorPopup::Request Maintenance(Services& services, const QString& endTime, const QString& closingWords);

/// The popup of a verdict that lets nobody in; nothing for any other verdict.
std::optional<ErrorPopup::Request> ForVerdict(Services& services, const Classes::CallBackResult& verdict,
                                              const Classes::GameSettingsClass& settings);

} // namespace StartupNotices
