#pragma once

#include "platform/Platform.h"

#include <optional>

class UIController;

/// Asks the device for what voice chat and reminders need.
class PermissionController : public QObject
{
    Q_OBJECT

public:
    explicit PermissionController(UIController& hub);

    /// The microphone, and with it the Bluetooth headset.
    bool IsMicPermissionGranted() const;
    bool IsNotifPermissionGranted() const;

    /// True when voice chat has what it needs. Otherwise explains, and asks once the player agrees.
    bool EnsureVoicePermissions(bool isRanked);
    /// Asks for what voice chat lacks, then opens the ranked picker or the friendly lobbies. A refusal ends it.
    void AskForPermissions(bool isRanked);
    /// Explains why, then asks the system however the explanation was dismissed.
    void AskNotifPermissions();

private:
    std::optional<Platform::Permission> MissingForVoice() const;
    void PermissionResponse(Platform::Permission permission, Platform::PermissionStatus status);

    UIController& m_hub;
    Platform& m_platform;
    /// The voice permission that the system is asking for.
    std::optional<Platform::Permission> m_asked;
    bool m_isRanked = false;
};
