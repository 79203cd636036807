#pragma once

#include "menu/home/BannerThumbs.h"
#include "menu/home/LevelBar.h"
#include "menu/home/SubMenuNotif.h"
#include "menu/shell/MenuScreen.h"

#include <QPointF>

#include <map>

struct Services;

/// What the home screen shows, apart from the status bar.
class HomeScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString name READ Name NOTIFY accountChanged)
    Q_PROPERTY(QString picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(QString frame READ Frame NOTIFY accountChanged)
    Q_PROPERTY(bool chatLocked READ IsChatLocked NOTIFY accountChanged)
    Q_PROPERTY(QString champion READ Champion NOTIFY championChanged)
    Q_PROPERTY(QString championTheme READ ChampionTheme NOTIFY championChanged)
    Q_PROPERTY(QString championTitle READ ChampionTitle NOTIFY championChanged)
    Q_PROPERTY(bool staffMode READ IsStaffMode NOTIFY staffModeChanged)
    Q_PROPERTY(LevelBar* levelBar READ Bar CONSTANT)
    Q_PROPERTY(bool levelUpWait READ IsLevelUpWait NOTIFY levelUpWaitChanged)
    /// BannerThumb objects.
    Q_PROPERTY(QVariantList supplyThumbs READ SupplyThumbs NOTIFY supplyThumbsChanged)
    /// The centre of the play button on the stage, told by the view: where a game's rewards fly from.
    Q_PROPERTY(QPointF playPosition MEMBER playPosition NOTIFY playPositionChanged)
    /// The same for the row with the treasure and guide buttons: where rewards without a counter fly to.
    Q_PROPERTY(QPointF stashPosition MEMBER stashPosition NOTIFY stashPositionChanged)

public:
    HomeScreen(Services& services, QObject* parent);

    /// The badge on a screen's button. Those of the chat and the live games are kept by their screens.
    Q_INVOKABLE SubMenuNotif* Badge(MenuScreen::Id id);
    void UpdateNotice();
    void SetupSupplyThumbnail();
    /// The overlay that holds the player while a level-up is checked and played.
    void SetLevelUpWait(bool waiting);

    QString Name() const;
    /// The account's picture, or the built-in one that the player has just chosen while the account still names it
    /// before an uploaded one.
    QString Picture() const;
    void ShowChosenPicture(const QString& builtIn);
    QString Frame() const;
    bool IsChatLocked() const;
    QString Champion() const;
    QString ChampionTheme() const;
    QString ChampionTitle() const;
    bool IsStaffMode() const;
    LevelBar* Bar() { return &m_levelBar; }
    bool IsLevelUpWait() const { return m_levelUpWait; }
    QVariantList SupplyThumbs() const { return m_supplyThumbs.List(); }

    QPointF playPosition;
    QPointF stashPosition;

signals:
    void accountChanged();
    void pictureChanged();
    void championChanged();
    void staffModeChanged();
    void levelUpWaitChanged();
    void supplyThumbsChanged();
    void playPositionChanged();
    void stashPositionChanged();
    /// A chest or a key has flown into the treasures' button.
    void stashTouched();
    /// The bar has played a level-up; the level-up screen presents it.
    void levelUpPlayed(int oldLevel, const QList<Classes::Levels>& levels, const QStringList& unlockedChampions,
                       int oldMaxLife);

private:
    Services& m_services;
    LevelBar m_levelBar;
    std::map<MenuScreen::Id, SubMenuNotif> m_badges;
    BannerThumbs m_supplyThumbs;
    bool m_levelUpWait = false;
    QString m_chosenPicture;
};
