#pragma once

#include <QtQmlIntegration>

class GameState;
namespace Classes {
struct GamePlayerData;
}

/// A player as the referee sees him, in the list and at the head of the orders.
struct RefereePlayersBox
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString userTag MEMBER userTag CONSTANT)
    Q_PROPERTY(int position MEMBER position CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString roleName MEMBER roleName CONSTANT)
    Q_PROPERTY(QUrl rolePicture MEMBER rolePicture CONSTANT)
    Q_PROPERTY(bool isMafia MEMBER isMafia CONSTANT)
    Q_PROPERTY(bool isAlive MEMBER isAlive CONSTANT)

public:
    static RefereePlayersBox Of(const Classes::GamePlayerData& playerData, const GameState& game);
    bool operator==(const RefereePlayersBox&) const = default;

    QString userTag;
    int position = 0;
    QString name;
    QString roleName;
    /// An asset address.
    QUrl rolePicture;
    bool isMafia = false;
    bool isAlive = false;
};
