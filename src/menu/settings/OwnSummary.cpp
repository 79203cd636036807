#include "menu/settings/OwnSummary.h"

#include "menu/settings/RedeemCode.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"

OwnSummary::OwnSummary(UIController& hub, ClaimableRewards& claimable)
    : PopupManager(hub.services.layers, ViewAt(u"menu/settings/OwnSummaryView.qml"), &hub)
    , m_hub(hub)
    , m_figures(hub.services.player)
    , m_giftCode(std::make_unique<RedeemCode>(hub, claimable, this))
{
    OpenAtOnce();
    // A gift's rewards change the account while the page is up.
    connect(&hub.services.player, &PlayerInfo::accountChanged, this, [this] {
        if (IsShown())
            m_figures.ShowSelf();
    });
    hub.Register(
        MenuScreen::Account, [this] { OpenPanel(); }, this);
    hub.Register(
        MenuScreen::GiftCode, [this] { OpenGiftCode(); }, m_giftCode.get());
}

OwnSummary::~OwnSummary() = default;

void OwnSummary::OpenPanel()
{
    m_figures.ShowSelf();
    Open();
}

void OwnSummary::OpenGiftCode()
{
    m_giftCode->OpenPanel();
}

bool OwnSummary::HasProfile() const
{
    return m_hub.IsRegistered(MenuScreen::Profile);
}

void OwnSummary::OpenProfile()
{
    // The public page takes this one's place rather than lying over it.
    Close(true);
    m_hub.Open(MenuScreen::Profile, m_hub.services.player.u().Tag);
}
