#pragma once

#include "wire/records/Catalogues.h"
#include "wire/records/Champions.h"
#include "wire/records/GameSettings.h"
#include "wire/records/Shop.h"

#include <QObject>

namespace Standin {

class Server;

/// What every player is told at sign-in. Other features and tests may change it at any time.
class Catalogue : public QObject
{
public:
    static constexpr int kAvatarsPerGender = 6;
    /// Chat frames are named like the avatar frames, behind this.
    static inline const QString kChatFramePrefix = QStringLiteral("Chat_");

    explicit Catalogue(Server& server);

    /// The voice settings are held plain here, and enciphered for each client. While no version is listed as the
    /// latest, and for release notes that name none, the client's own version is filled in.
    Classes::GameSettingsClass settings;
    Classes::AdditionalData additional;
    QList<Classes::Champions> champions;

    const Classes::Leagues& LeagueOf(int trophies) const;
    /// What reaching `level` gives, and the experience that completes it.
    static Classes::Levels Level(int level);
};

} // namespace Standin
