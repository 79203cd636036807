#pragma once

#include "core/Markup.h"
#include "wire/records/Social.h"

#include <QObject>
#include <QtQmlIntegration>

class PlayerInfo;

/// What a profile tells of a player, the own account or another's. `ProfileSheet` draws it.
class ProfileFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a profile")
    Q_PROPERTY(Classes::OtherUserInfo user READ User NOTIFY changed)
    Q_PROPERTY(bool isSelf READ IsSelf NOTIFY changed)
    Q_PROPERTY(Markup nameLine READ NameLine NOTIFY changed)
    Q_PROPERTY(QString tagLine READ TagLine NOTIFY changed)
    Q_PROPERTY(double levelRing READ LevelRing NOTIFY changed)
    Q_PROPERTY(int percentCityWin READ PercentCityWin NOTIFY changed)
    Q_PROPERTY(int percentMafiaWin READ PercentMafiaWin NOTIFY changed)
    Q_PROPERTY(QString leagueName READ LeagueName NOTIFY changed)
    Q_PROPERTY(QUrl highestLeagueImage READ HighestLeagueImage NOTIFY changed)

public:
    explicit ProfileFigures(const PlayerInfo& player);

    void ShowSelf();
    void ShowOther(const Classes::OtherUserInfo& user);

    const Classes::OtherUserInfo& User() const { return m_user; }
    bool IsSelf() const { return m_isSelf; }
    /// The name, behind the alliance's tag.
    Markup NameLine() const;
    QString TagLine() const { return m_user.Tag.toUpper(); }
    /// The way to the next level, from 0 to 1. Another player's ring is always full.
    double LevelRing() const;
    int PercentCityWin() const;
    int PercentMafiaWin() const;
    /// The current league in Persian; empty when the catalogue lacks it.
    QString LeagueName() const;
    /// The address of the cup of the best league ever reached, or of a plain trophy.
    QUrl HighestLeagueImage() const;

signals:
    void changed();

private:
    const PlayerInfo& m_player;
    Classes::OtherUserInfo m_user;
    bool m_isSelf = false;
};
