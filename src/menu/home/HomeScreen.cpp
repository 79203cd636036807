/*
 * Serves the home screen's QML mostly as a thin view over PlayerInfo: the getters look values up
 * when called, and the player's change signals are passed on as this object's own. The same
 * signals recount the button badges and refresh the supply thumbnails. The constructor fills the
 * level bar once and no signal here refreshes it, so a new level does not show until the bar is
 * told to move.
 */
#include "menu/home/HomeScreen.h"

#include "core/Dates.h"
#include "menu/home/Notices.h"
#include "session/PlayerInfo.h"
#include "ui/Services.h"
#include "wire/CPrefs.h"
#include "wire/WireError.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcHome, "vuskhold.menu.home")
}

HomeScreen::HomeScreen(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_levelBar(services.clock, services.sounds)
    , m_supplyThumbs(services.clock)
{
    connect(&m_supplyThumbs, &BannerThumbs::changed, this, &HomeScreen::supplyThumbsChanged);
    PlayerInfo* player = &services.player;
    // The picture has its own signal because ShowChosenPicture changes it without any change to
    // the account.
    connect(player, &PlayerInfo::accountChanged, this, &HomeScreen::accountChanged);
    connect(player, &PlayerInfo::accountChanged, this, &HomeScreen::pictureChanged);
    connect(player, &PlayerInfo::accountChanged, this, &HomeScreen::UpdateNotice);
    connect(player, &PlayerInfo::shopDataChanged, this, &HomeScreen::UpdateNotice);
    connect(player, &PlayerInfo::shopDataChanged, this, &HomeScreen::SetupSupplyThumbnail);
    connect(player, &PlayerInfo::activeChampChanged, this, &HomeScreen::championChanged);
    connect(player, &PlayerInfo::admChanged, this, &HomeScreen::staffModeChanged);

    m_levelBar.Show(player->u().Level);
    UpdateNotice();
    SetupSupplyThumbnail();
}

SubMenuNotif* HomeScreen::Badge(MenuScreen::Id id)
{
    // The first request for a screen creates its badge. Map nodes stay where they are, so the
    // pointer given to QML remains good while other badges are added.
    SubMenuNotif& badge = m_badges[id];
    // With a parent, QML does not take the badge for its own.
    badge.setParent(this);
    return &badge;
}

void HomeScreen::UpdateNotice()
{
    const PlayerInfo& player = m_services.player;
    const Classes::User& u = player.u();
    // The count runs inside the try, so a stored list that cannot be read costs only its own
    // badge, which keeps its former number, and the rest are still updated.
    const auto update = [this](MenuScreen::Id id, auto count) {
        try {
            Badge(id)->Activate(count());
        } catch (const WireError& error) {
            qCWarning(lcHome) << "Cannot count for" << id << error.what();
        }
    };
    update(MenuScreen::Letters, [&] { return Notices::Letters(u); });
    update(MenuScreen::Social, [&] { return int(u.Relationships.FriendRequestReceived.size()); });
    update(MenuScreen::News, [&] { return Notices::News(player.GameNews(), m_services.store.Get(u"StoredNews"_s)); });
    update(MenuScreen::History, [&] { return Notices::History(u, m_services.store.Get(u"StoredPlayHistory"_s)); });
    update(MenuScreen::Treasures, [&] { return Notices::Treasures(u, m_services.clock.Now()); });
    update(MenuScreen::Shop, [&] { return Notices::Shop(u, player.ShopData(), Dates::Parse(player.Today())); });
}

void HomeScreen::SetupSupplyThumbnail()
{
    m_supplyThumbs.Show(m_services.player.ShopData().SupplyBanners);
}

void HomeScreen::SetLevelUpWait(bool waiting)
{
    if (std::exchange(m_levelUpWait, waiting) != waiting)
        emit levelUpWaitChanged();
}

QString HomeScreen::Name() const
{
    return m_services.player.u().Uname;
}

QString HomeScreen::Picture() const
{
    const QString& picture = m_services.player.u().ProfilePicture;
    // With "p3" chosen and the account at "p3,x" this gives "p3,null". Once the account names
    // another picture first, the account's value shows again, although the choice is still stored.
    if (!m_chosenPicture.isEmpty() && picture.section(u',', 0, 0) == m_chosenPicture)
        return m_chosenPicture + u",null"_s;
    return picture;
}

void HomeScreen::ShowChosenPicture(const QString& builtIn)
{
    m_chosenPicture = builtIn;
    emit pictureChanged();
}

QString HomeScreen::Frame() const
{
    return m_services.player.u().Frames.ActiveAvatarFrame;
}

bool HomeScreen::IsChatLocked() const
{
    const PlayerInfo& player = m_services.player;
    // With RqLvChatRoom at 5, level 4 is locked and level 5 is open; tmd lifts the lock at any
    // level.
    return player.u().Level.Level < player.GameConfig().RqLvChatRoom && !player.tmd();
}

QString HomeScreen::Champion() const
{
    return m_services.player.ActiveChamp().ChName;
}

QString HomeScreen::ChampionTheme() const
{
    return m_services.player.ActiveChamp().ChTheme;
}

QString HomeScreen::ChampionTitle() const
{
    const Classes::Champions* entry = m_services.player.CharacterEntry();
    return entry ? entry->NameFA : QString();
}

bool HomeScreen::IsStaffMode() const
{
    return m_services.player.adm();
}
